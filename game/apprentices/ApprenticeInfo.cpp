/*
 * Draws the apprentice panel from the model published under kInfoKey and gives its buttons the
 * actions that fit it. Each published model runs onDataChanged, which tells four cases apart
 * (empty seat, unnamed, in training, at the top level) and ends in onDisplayUI for the plain
 * texts. Train and graduate clicks look the model up again through published(), because the drawn
 * one may have been replaced or disposed since. The quick-training choice lives in isFast on the
 * panel, so it survives a change of model.
 */
#include "game/apprentices/ApprenticeInfo.h"

#include "content/ProtoDatabase.h"
#include "content/tables/SystemRows.h"
#include "content/tables/TC_SYSTEM_UNLOCK.pb.h"
#include "core/DebugTool.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeTrainCxtData.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/tasks/CheckFunctionSys.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameSystem.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::UIMgr;

namespace {

// The panel model now published: the one the handlers act on.
std::shared_ptr<ApprenticeInfoCxtData> published() {
    // A disposed model counts as none, so a late click sends nothing through it.
    auto model = ApprenticeTrainCxtData::InfoEntry::getProperty(ApprenticeTrainCxtData::kInfoKey)->Value();
    return model && !model->disposed() ? model : nullptr;
}

void openNaming(ApprenticeInfo::ChangeName first, std::int64_t id, std::int32_t no) {
    if (auto* ui = UIMgr::getInstance()) showApprentNaming(*ui, static_cast<std::int32_t>(first), id, no);
}

void setPage(engine::ui::Controller* c, int page) {
    if (c) c->setSelectedIndex(page);
}

}  // namespace

ApprenticeInfo::ApprenticeInfo(Bnd::apprentice::UIApprenticeInfo* binding) : BaiscViewController(binding) {
    initUI();
}

void ApprenticeInfo::initUI() {
    SCRIPT_HOOK(ApprenticeInfo, initUI);
    using Model = std::shared_ptr<ApprenticeInfoCxtData>;
    // The handler captures this, so dispose has to take the binding off under the same key before
    // the panel goes.
    bindProperty<Model>(
        ApprenticeTrainCxtData::kInfoKey,
        [this](const Model& last, const Model& current, bool first) { onDataChanged(last, current, first); });
    if (ui && ui->btn_yjpy) ui->btn_yjpy->setSelected(false);
    // Reset together with the toggle button, so that the flag and the picture start out equal.
    isFast = false;
}

void ApprenticeInfo::onDataChanged(const std::shared_ptr<ApprenticeInfoCxtData>& last,
                                   const std::shared_ptr<ApprenticeInfoCxtData>& current, bool first) {
    SCRIPT_HOOK(ApprenticeInfo, onDataChanged, last, current, first);
    cxtData = current;
    // A null model is stored but not drawn: the pages, texts and button actions stay as they were.
    if (!ui || !cxtData) return;
    const auto& d = *cxtData;
    // Seat number 0 marks an empty seat, and any other number a taken one.
    setPage(ui->cIsEmpty, static_cast<int>(d.curNum != 0 ? PosStatus::Notempty : PosStatus::empty));
    // The timer exists only if the model found a running quick-training privilege, so its presence
    // alone opens the lock.
    setPage(ui->cSeatLock, static_cast<int>(d.cdTime ? SeatLockStatus::unlock : SeatLockStatus::islock));
    setPage(ui->cGender, d.gender);
    if (ui->process) {
        // The bar takes the percentage and the title the raw counts: 30 of 40 gives 75 and
        // "30/40".
        ui->process->setValue(d.value_progess);
        if (auto* title = Bnd::child<engine::ui::TextField>(ui->process, "title"))
            title->setText(std::to_string(d.curExp) + "/" + std::to_string(d.needExp));
    }
    if (ui->com_energy) {
        setPage(ui->com_energy->cEnergyNum, d.value_energyNum);
        setPage(ui->com_energy->cVIP, d.value_slotNum);
    }
    if (ui->btn_gotoTravel)
        ui->btn_gotoTravel->onClick().set([](engine::ui::EventContext&) {
            auto* windows = UIMgr::getInstance();
            if (!windows) return;
            // Checked on the click and not while drawing, so a system unlocked in the meantime
            // opens without a redraw.
            if (CheckFunctionSys::hasOpen(vell::ui::GameSystem::JounrneySys)) {
                showJourneyView(*windows);
                return;
            }
            const auto* row =
                vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_SYSTEM_UNLOCK>(
                    static_cast<std::int32_t>(vell::ui::GameSystem::JounrneySys));
            // Without a table row the tip box still opens, with an empty text.
            windows->showTipBox(row ? vellGameData::unlockDescript(*row) : std::string(), nullptr);
        });
    if (ui->txt_energyCD) {
        if (d.energrTimer) {
            // The timer belongs to the model and may tick after this text field is gone, hence the
            // weak label.
            engine::runtime::Weak<engine::ui::TextField> label(ui->txt_energyCD);
            d.energrTimer->addLabel(
                [label](const std::string& text) {
                    if (auto* t = label.get()) t->setText(text);
                },
                [label](const std::any&) {
                    if (auto* t = label.get()) t->setText("00:00:00");
                },
                {},
                [](std::int32_t seconds) {
                    return vell::core::kpUtility::getTimeStringFromSeconds(seconds);
                });
        } else {
            // The model makes no timer when recovery is not pending or its time has passed, so an
            // earlier countdown must be wiped.
            ui->txt_energyCD->setText("");
        }
    }
    // Copied out because the click handlers run later, when the reference d may no longer be
    // valid.
    const auto id = d.curID;
    const auto no = d.curNum;
    auto setTrain = [this](std::function<void()> action, const std::string& label) {
        if (!ui->btn_train) return;
        // The action is moved into the handler, which then owns everything it needs after this
        // function returns.
        ui->btn_train->onClick().set([action = std::move(action)](engine::ui::EventContext&) { action(); });
        ui->btn_train->setTitle(label);
    };
    auto setToggle = [this] {
        if (ui->btn_yjpy)
            ui->btn_yjpy->onClick().set([this](engine::ui::EventContext&) {
                // Takes over the button's own state instead of flipping isFast, so the two cannot
                // drift apart.
                if (ui && ui->btn_yjpy) isFast = ui->btn_yjpy->selected();
            });
    };
    auto setChangeName = [this, id, no](ChangeName first) {
        if (ui->btn_changeName)
            ui->btn_changeName->onClick().set(
                [first, id, no](engine::ui::EventContext&) { openNaming(first, id, no); });
    };
    if (d.curNum == 0) {
        // An emptied seat (after a graduation) acts for nobody: the last apprentice's actions go.
        for (auto* button : {ui->btn_train, ui->btn_changeName, ui->btn_yjpy})
            if (button) button->onClick().clear();
        if (ui->btn_train) ui->btn_train->setTitle("");
        if (ui->txt_giveName) GameTool::setTextLabel(*ui->txt_giveName, "");
    } else if (d.txt_apprenticeName.empty()) {
        setPage(ui->cHasName, static_cast<int>(NameStatus::NoName));
        setChangeName(ChangeName::IsFirst);
        // Until the apprentice has a name, the train button opens the naming window too, so
        // training cannot be started from it.
        setTrain([id, no] { openNaming(ChangeName::IsFirst, id, no); }, d.btn_qm);
        setToggle();
        if (ui->txt_giveName) GameTool::setTextLabel(*ui->txt_giveName, d.txt_giveNameOn);
    } else {
        setPage(ui->cHasName, static_cast<int>(NameStatus::hasName));
        setChangeName(ChangeName::NotFirst);
        // At level 30 of 30 the button graduates the apprentice, at 29 of 30 it still trains.
        if (d.value_levelNum == d.value_maxLevleNum) {
            setTrain(
                [id] {
                    // Only the id is captured. The model is fetched on the click, so the handler
                    // keeps no old model alive.
                    if (auto model = published()) model->ApprenticeGraduationReq(id);
                },
                d.txt_graduation);
        } else {
            setToggle();
            // This handler captures the panel itself, which is why dispose clears the button.
            setTrain([this, id] { onClickBtnTrain(id); }, d.btn_py);
        }
        if (ui->txt_giveName) GameTool::setTextLabel(*ui->txt_giveName, d.txt_apprenticeName);
    }
    // Runs for an empty seat as well, since the fixed labels are needed there too.
    onDisplayUI();
}

void ApprenticeInfo::onDisplayUI() {
    SCRIPT_HOOK(ApprenticeInfo, onDisplayUI);
    if (!ui || !cxtData) return;
    const auto& d = *cxtData;
    // Each field is paired with the address of its text, so nothing is copied, and a field the
    // view lacks is skipped.
    for (auto [field, text] :
         {std::pair{ui->txt_levelNum, &d.txt_levelNum}, std::pair{ui->txt_fashionNum, &d.txt_fashionNum},
          std::pair{ui->txt_teacherName, &d.txt_teacherName}, std::pair{ui->txt_Intimacy, &d.txt_Intimacy},
          std::pair{ui->txt_level, &d.txt_level}, std::pair{ui->txt_fashion, &d.txt_fashion},
          std::pair{ui->txt_teacher, &d.txt_teacher}, std::pair{ui->txt_energy, &d.txt_energy},
          std::pair{ui->txt_yjpy, &d.txt_yjpy}, std::pair{ui->txt_desc, &d.txt_tips}})
        if (field) GameTool::setTextLabel(*field, *text);
}

void ApprenticeInfo::onClickBtnTrain(std::int64_t id) {
    SCRIPT_HOOK(ApprenticeInfo, onClickBtnTrain, id);
    const auto model = published();
    if (!model) return;
    // Quick training needs both the privilege timer and the toggle. With either one absent the
    // click becomes a single training, which takes the apprentice id from the model and not from
    // the argument.
    if (model->cdTime && isFast) {
        vell::core::DebugTool::Log("==============================================  一键培养");
        model->ApprenticeQuickTrainReq(id);
    } else {
        vell::core::DebugTool::Log("==============================================  单个培养");
        model->ApprenticeTrainReq();
    }
}

void ApprenticeInfo::onEnergrTimer(const std::any& param) {
    SCRIPT_HOOK(ApprenticeInfo, onEnergrTimer, param);
    if (ui && ui->txt_energyCD) ui->txt_energyCD->setText("00:00:00");
}

void ApprenticeInfo::dispose() {
    SCRIPT_HOOK(ApprenticeInfo, dispose);
    // Unbound first, so that a model published during the teardown cannot reach a half-cleared
    // panel. The click handlers go next because some of them capture this.
    unBindProperty(ApprenticeTrainCxtData::kInfoKey);
    if (ui)
        for (auto* button : {ui->btn_train, ui->btn_changeName, ui->btn_yjpy, ui->btn_gotoTravel})
            if (button) button->onClick().clear();
    // Only this panel's reference is dropped here; the model itself is not disposed.
    cxtData.reset();
    BaiscViewController::dispose();
}
