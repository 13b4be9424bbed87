// The talent and skill tabs of the hero window over the shipped hero tables: each talent card and
// skill cell shows, in its item icon, the picture its table row names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_HERO_INTIMATE_SKILL.pb.h"
#include "content/tables/TC_HERO_TALENT.pb.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "game/heroes/HeroInfoView.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/items/ItemLoader.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "ui/framework/GameTool.h"

namespace {

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::ui::ViewType;

class TalentSkillIconsTest : public heroestest::HeroesFixture {
  protected:
    TalentSkillIconsTest() {
        ui->regisiterComponents();
        // Only the first element spells out std::pair. The list's type is deduced from it and the
        // other braces convert to that type. The check is an EXPECT because a gtest ASSERT returns
        // from its function, which a constructor does not allow.
        for (const auto& [file, table] : {std::pair{"tc_hero", "TC_HERO"},
                                          {"tc_hero_talent", "TC_HERO_TALENT"},
                                          {"tc_hero_talent_type", "TC_HERO_TALENT_TYPE"},
                                          {"tc_hero_intimate_skill", "TC_HERO_INTIMATE_SKILL"}})
            EXPECT_TRUE(vell::test::loadDevTable(file, table)) << file;
    }
    // The picture the item icon of a list item shows: the name of its loader's texture.
    static std::string shownIcon(engine::ui::UiObject* item) {
        // Every missing step ends in a readable text instead of a null access, so a failed
        // comparison tells whether the item icon or only its picture was absent.
        auto* holder = item ? item->as<engine::ui::Component>() : nullptr;
        auto* icon = holder ? dynamic_cast<ItemLoader*>(holder->getChild("mc_item")) : nullptr;
        if (!icon || !icon->loader_img) return "(no item icon)";
        const auto& texture = icon->loader_img->texture();
        return texture ? texture->name() : "(no picture)";
    }
};

TEST_F(TalentSkillIconsTest, TalentCardsAndSkillCellsShowTheIconsTheirRowsName) {
    auto& db = vell::content::ProtoDatabase::getInstance();
    // The first shipped hero (not the main role) with talents and skills, owning its first skill.
    const vellGameData::TC_HERO* row = nullptr;
    // Takes the first match in table order, so no hero id is fixed here. Both lists must be
    // filled: the test later reads element 0 of the skill list, and an empty talent list would
    // leave nothing to compare.
    for (const auto& r : *db.GetData<vellGameData::TC_HERO>())
        if (r.hero_type() != 1 && !r.talent_id().empty() && !r.intimate_skill_id().empty()) {
            row = &r;
            break;
        }
    ASSERT_NE(row, nullptr);
    // Expected paths are gathered in the order of the row's id lists, because the cells are later
    // compared with them index by index.
    std::vector<std::string> talentIcons, skillIcons;
    for (const auto& id : vell::ui::GameTool::toList(row->talent_id())) {
        const auto* talent = db.GetTypeAndId<vellGameData::TC_HERO_TALENT>(std::stoi(id));
        ASSERT_NE(talent, nullptr) << id;
        talentIcons.push_back(ResMgr::getAssetsPath(ResIconType::HeroTalentIcon, talent->icon()));
    }
    for (const auto& id : vell::ui::GameTool::toList(row->intimate_skill_id())) {
        const auto* skill = db.GetTypeAndId<vellGameData::TC_HERO_INTIMATE_SKILL>(std::stoi(id));
        ASSERT_NE(skill, nullptr) << id;
        skillIcons.push_back(ResMgr::getAssetsPath(ResIconType::SkillIcon, skill->icon()));
    }
    // shownIcon reads the name of a loaded texture, so the expected paths are passed to picture
    // before the window opens.
    for (const auto& path : talentIcons) picture(path);
    for (const auto& path : skillIcons) picture(path);
    // Owned with every talent of its row, and the first skill learned.
    auto owned = hero(row->id(), 3, 2);
    // Positions count from 1, as pos is raised before it is used: the first id in the list gets 1,
    // the second gets 2.
    int pos = 0;
    for (const auto& id : vell::ui::GameTool::toList(row->talent_id())) {
        auto* talent = owned.add_talent();
        talent->set_pos(++pos);
        talent->set_talentid(std::stoi(id));
        talent->set_level(1);
    }
    // Only the first id is learned. Any further skills in the row stay locked, which lets the last
    // loop cover both states.
    owned.add_skill()->set_skillid(std::stoi(vell::ui::GameTool::toList(row->intimate_skill_id())[0]));
    owned.mutable_skill(0)->set_level(1);
    pushHeroes({hero(1000), owned});

    showHeroInfoView(*ui, row->id());
    frames(5);
    auto* window = ui->GetGameWindow<HeroInfoView>(ViewType::HeroInfo);
    ASSERT_NE(window, nullptr);
    auto* binding = window->getUI<Bnd::game::UIHeroInfoViewUI>();
    ASSERT_NE(binding, nullptr);

    // The talent list is read only after its tab has been clicked and a few frames have run. The
    // skill tab below follows the same order.
    ASSERT_TRUE(engine::ui::probe::click(*binding->getChild("btn_tab2")));
    frames(2);
    // A missing part ends the test here, before the next line dereferences the list.
    ASSERT_TRUE(binding->mc_talent && binding->mc_talent->list_info);
    auto& talents = *binding->mc_talent->list_info;
    // The count is asserted before the loop, so index i stays inside talentIcons as well as inside
    // the list.
    ASSERT_EQ(talents.numItems(), static_cast<int>(talentIcons.size()));
    for (int i = 0; i < talents.numItems(); ++i)
        EXPECT_EQ(shownIcon(talents.getChildAt(i)), talentIcons[static_cast<size_t>(i)]) << "talent " << i;

    ASSERT_TRUE(engine::ui::probe::click(*binding->getChild("btn_tab3")));
    frames(2);
    ASSERT_TRUE(binding->mc_skill && binding->mc_skill->mc && binding->mc_skill->mc->list_info);
    auto& skills = *binding->mc_skill->mc->list_info;
    // The expected number is that of all skills in the row, not of the learned ones, so a list
    // that left out locked skills would fail here.
    ASSERT_EQ(skills.numItems(), static_cast<int>(skillIcons.size()));
    // A locked skill shows its icon as well as the learned one.
    for (int i = 0; i < skills.numItems(); ++i)
        EXPECT_EQ(shownIcon(skills.getChildAt(i)), skillIcons[static_cast<size_t>(i)]) << "skill " << i;
}

}  // namespace
