/*
 * Splits the work between a window that owns the model and the selection, and a panel that only
 * listens. The window passes a chosen id to contextData; the panel receives its own model through
 * the store and is never handed one by the window. The window owns the panel and disposes it in
 * DestroyWindow.
 */
#pragma once
// The open cooperation entries: a row of icons, the selected apprentice drawn large with the offer
// bubble, and the information panel that publishes, withdraws or acknowledges its offer.

#include <cstdint>
#include <memory>

#include "engine/runtime/Object.h"
#include "game/apprentices/EntrepreneurshipNotyetCxtData.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/BaiscViewController.h"
#include "ui/framework/UIWindowBase.h"

class EntrepreneurshipInfo : public vell::ui::BaiscViewController<Bnd::apprentice::UIEntrepreneurshipInfo> {
  public:
    using Model = std::shared_ptr<EntrepreneurshipNotyetCxtData::EntrepreneurshipInfoCxtData>;

    explicit EntrepreneurshipInfo(Bnd::apprentice::UIEntrepreneurshipInfo* binding);

    // The model last received from the store; null before the first one and after dispose.
    Model cxtData;

    void initData(std::vector<std::any>) override {}
    void initUI() override;
    void initEvent() override {}
    void onDataChanged(const Model& last, const Model& current, bool first);
    void onDisplayUI() override;
    void changeBtnTitle(int status);
    void SetBtnCallBack(int status, std::int64_t id, std::int32_t itemId);
    void onPublishTimer(const std::any& param);
    void dispose() override;
};

class EntrepreneurshipNotyetView : public vell::ui::UIWindowBase {
  public:
    using Icon = EntrepreneurshipNotyetCxtData::ApprenticeIconData;
    // The model carries these states as plain ints that are cast to this type, and
    // AnalysisRequestStatus indexes a table with them, so the numbers must not shift.
    enum class RequestStatus : int { wait = 0, publish = 1, reject = 2, timeOut = 3, success = 4 };

    std::shared_ptr<EntrepreneurshipNotyetCxtData> contextData;
    std::unique_ptr<EntrepreneurshipInfo> infoView;
    // The idx of the selected icon, not a quantity; -1 matches no icon in the list while nothing
    // has been selected.
    int count = -1;
    // Weak, so a cell that has been destroyed reads as no selection.
    engine::runtime::Weak<Bnd::apprentice::UIEntrepreneurIconItem> curSelItem;
    // Keeps the last mark worked out by AnalysisRequestStatus between calls.
    int requestStatus = 0;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onBatchUpdate() override;
    void onDisPlayList(int index, engine::ui::UiObject* item, const Icon& icon);
    void updateItem(Bnd::apprentice::UIEntrepreneurIconItem* item, const Icon& icon);
    void onItemClick(engine::ui::UiObject* item);
    void selecteHero(Bnd::apprentice::UIEntrepreneurIconItem* item, std::int64_t id, int idx);
    int AnalysisRequestStatus(int status);
    void HideWindowDirectly() override;
    void DestroyWindow() override;
};
