// The shot's line of the arena fight and of both boss fights: laid from its anchor to the other one,
// turned to point at it and scaled by distance over the line's length; and what the player sees of
// it: the flash on the shooter, the beam between the two and the impact on the target.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/tables/TC_DUNGEON.pb.h"
#include "content/tables/TC_UNION_BOSS.pb.h"
#include "engine/ui/Probe.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/FightPlayback.h"
#include "game/arena/dungeon/DungeonBossFightUIView.h"
#include "game/arena/pvp/ArenaFightView.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/boss/UnionDungeonFightBossView.h"
#include "tests/game/arena/ArenaFixture.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/framework/EffectMgr.h"

namespace {

using engine::ui::Vec2;
using vell::ui::ViewType;

// The two arena values share one window and differ only in which anchor shoots. Failure messages
// print the value as a number, from 0 for ArenaPlayer to 3 for UnionBoss.
enum class Shot { ArenaPlayer, ArenaDefender, DungeonBoss, UnionBoss };

// Puts one dungeon stage and one union boss into the tables, so that open can show either boss
// fight. The arena fights take nothing from these two rows here; their opponent comes from the
// match answer.
class FightBeamTest : public arenatest::ArenaFixture {
  protected:
    FightBeamTest() {
        ui->regisiterComponents();
        vellGameData::TC_DUNGEON_ARRAY stages;
        auto* stage = stages.add_items();
        // Must stay equal to the id that open sends in its dungeon state.
        stage->set_id(103);
        stage->set_chapter_id(1);
        stage->set_stage_type(1);
        stage->set_fashion("3000");
        stage->set_gold("1000");
        vell::test::putTable(stages);
        vellGameData::TC_UNION_BOSS_ARRAY bosses;
        auto* boss = bosses.add_items();
        // Must stay equal to the id that open passes to showUnionDungeonFightBossView.
        boss->set_id(1);
        boss->set_img("1");
        boss->set_fashion(1000);
        vell::test::putTable(bosses);
    }

    // The shot's source anchor and its target anchor, with the shot's window open.
    std::pair<Bnd::fight::UIbulletCom*, Bnd::fight::UIbulletCom*> open(Shot shot) {
        switch (shot) {
            case Shot::ArenaPlayer:
            case Shot::ArenaDefender: {
                // Each request is followed by its own answer, first the match and then the round,
                // and the window is shown only after both.
                ownHeroes(3);
                mgr->MatchReq();
                answerMatch(opponent(arenatest::kFoe, {1}));
                mgr->EnterRoundReq(1);
                answerRound(round({{2, false}}));
                showArenaFight(*ui, 2);
                frames(2);
                auto* window = shownWindow<ArenaFightView>(ViewType::ArenaFight);
                // A pair of null anchors stands for a window that did not show. Both callers
                // assert on the anchors before they use them, so the failure is reported there
                // with the number of the shot.
                if (!window) return {};
                auto* view = window->getUI<Bnd::fight::UIArenaFightViewUI>();
                // Both sides use the same two anchors: the player shoots from skillEffect1 at
                // skillEffect2, the defender the other way round.
                return shot == Shot::ArenaPlayer ? std::pair{view->skillEffect1, view->skillEffect2}
                                                 : std::pair{view->skillEffect2, view->skillEffect1};
            }
            case Shot::DungeonBoss: {
                moraline::DungeonDataMsg state;
                state.set_id(103);
                state.set_strongholdid(1);
                state.set_removeblood("0");
                // The state is delivered before the window is shown, so the fight finds its stage
                // already set when it opens.
                deliver(ProtoColID::U_SYNC_DUNGEON_DATA, state);
                showDungeonBossFight(*ui);
                frames(5);
                auto* window = shownWindow<DungeonBossFightUIView>(ViewType::DungeoBossFight);
                if (!window) return {};
                auto* area = window->getUI<Bnd::fight::UIBossFightViewUI>()->mc_fightArea;
                return {area->skillEffect1, area->skillEffect2};
            }
            case Shot::UnionBoss: {
                showUnionDungeonFightBossView(*ui, 1);
                frames(5);
                auto* window = shownWindow<UnionDungeonFightBossView>(ViewType::UnionDungeonFightBoss);
                if (!window) return {};
                auto* area = window->getUI<Bnd::fight::UIUnionBossFightViewUI>()->mc_fightArea;
                return {area->skillEffect1, area->skillEffect2};
            }
        }
        // The switch returns for all four enumerators, but an enum variable may hold other values
        // in C++, so the function still needs a return at its end.
        return {};
    }
    // Fires the shot's effect; the hero's (or the player's) shot leaves at once.
    void fire(Shot shot) {
        auto* effects = vell::ui::EffectMgr::getInstance();
        switch (shot) {
            case Shot::ArenaPlayer:
            case Shot::ArenaDefender: {
                // The window is looked up again and used directly, so fire may be called only
                // after open has returned anchors for the same shot.
                auto* window = ui->GetGameWindow<ArenaFightView>(ViewType::ArenaFight);
                // The attacker's id is written straight into the model to pick the side that
                // shoots, so no round has to be played up to the defender's turn.
                window->contextData->fightRoundData.attackID =
                    shot == Shot::ArenaPlayer ? arenatest::kSelf : arenatest::kFoe;
                effects->showArenaFightBulletEffect(window->contextData);
                break;
            }
            case Shot::DungeonBoss:
                effects->showDungeonBossFightBulletEffect({});
                break;
            case Shot::UnionBoss:
                effects->showUnionDungeonFightBulletEffect({});
                break;
        }
        frames(1);
    }
};

TEST(FightBeamGeometryTest, TheLineTurnsClockwiseToItsTargetAndScalesByItsLength) {
    // The offset is given with y growing downwards, and base is the unscaled length of the line.
    // For {0, 355} and 710 the distance is 355, so the scale is 355 / 710 = 0.5.
    const struct {
        Vec2 to;
        float base, rotation, scale;
    } cases[] = {
        {{710, 0}, 710, 0, 1},       // straight to the right: no turn
        {{355, 0}, 710, 0, 0.5f},    // half the line's length
        {{0, 355}, 710, 90, 0.5f},   // straight below: -90 about the depth axis counted with y up
        {{0, -582}, 582, -90, 1},    // straight above
        {{-300, 0}, 600, 180, 0.5f}  // to the left
    };
    for (const auto& c : cases) {
        engine::ui::Component from, to, line;
        // The source lies away from the origin, so an aim taken from the target's position alone,
        // instead of from the difference of the two, would fail.
        from.setPosition(100, 300);
        to.setPosition(100 + c.to.x, 300 + c.to.y);
        fight::aimBeam(line, from, to, c.base);
        // The remainder brings the difference into -180 to 180, so equal directions compare equal:
        // a rotation of -180 against the expected 180 gives -360, whose remainder is 0.
        EXPECT_NEAR(std::remainder(line.rotation() - c.rotation, 360.0f), 0, 1e-3) << c.to.x << "," << c.to.y;
        EXPECT_FLOAT_EQ(line.scale().x, c.scale);
        EXPECT_FLOAT_EQ(line.scale().y, c.scale);
        // The line's far end, in its anchor's space, lies on the target.
        const Vec2 end = line.localToParent({c.base, 0});
        // The far end is relative to the source, hence the sum. For {0, 355} the point (710, 0) is
        // halved and turned by 90 degrees to (0, 355), and 300 + 355 = 655 is the target's y.
        EXPECT_NEAR(from.x() + end.x, to.x(), 1e-2) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(from.y() + end.y, to.y(), 1e-2) << c.to.x << "," << c.to.y;
    }
}

TEST_F(FightBeamTest, EveryFightAimsItsLineAtTheOtherAnchor) {
    // The defender's line is 582 long where the others are 710, so half the length is 291 for it
    // and 355 for them. Mixing up the two lengths would give a wrong scale, about 0.82 or 1.22 at
    // full distance.
    const struct {
        Shot shot;
        Vec2 to;  // the target anchor from the source anchor
        float rotation, scale;
    } cases[] = {
        {Shot::ArenaPlayer, {710, 0}, 0, 1},   {Shot::ArenaPlayer, {0, 355}, 90, 0.5f},
        {Shot::ArenaDefender, {582, 0}, 0, 1}, {Shot::ArenaDefender, {0, 291}, 90, 0.5f},
        {Shot::DungeonBoss, {710, 0}, 0, 1},   {Shot::DungeonBoss, {0, 355}, 90, 0.5f},
        {Shot::UnionBoss, {710, 0}, 0, 1},     {Shot::UnionBoss, {0, 355}, 90, 0.5f},
    };
    for (const auto& c : cases) {
        auto [source, target] = open(c.shot);
        ASSERT_TRUE(source && target && source->line) << static_cast<int>(c.shot);
        // Placed after open, whose frames have let the window settle, and before fire, which aims
        // the line. Only the offset between the two anchors matters to the expected values.
        source->setPosition(100, 300);
        target->setPosition(100 + c.to.x, 300 + c.to.y);
        fire(c.shot);
        EXPECT_NEAR(source->line->rotation(), c.rotation, 1e-3) << static_cast<int>(c.shot) << " " << c.to.y;
        EXPECT_FLOAT_EQ(source->line->scale().x, c.scale) << static_cast<int>(c.shot);
        EXPECT_FLOAT_EQ(source->line->scale().y, c.scale) << static_cast<int>(c.shot);
        // All three windows are named, so the clean-up does not depend on which of them the case
        // opened.
        ui->DestroyWindow({ViewType::ArenaFight, ViewType::DungeoBossFight, ViewType::UnionDungeonFightBoss});
        frames(2);
    }
}

// The box drawn with a picture whose path ends in `name`; an empty box when none is drawn.
engine::runtime::PixelRect drawnBox(const engine::ui::DrawnList& drawn, const std::string& name) {
    // The first match in the drawn list wins. The slash before the name makes it match a whole
    // file name, not the tail of a longer one.
    for (const auto& e : drawn)
        if (e.picture.ends_with("/" + name)) return e.rect;
    return {};
}

// Unlike the aiming test, this one leaves the anchors where the window puts them and judges the
// drawn boxes only. The times are counted in frames: one in fire, 24 more to the first snapshot
// and 12 more to the second.
TEST_F(FightBeamTest, EveryShotDrawsItsFlashBeamAndImpactBetweenItsAnchorsWhereThePackagePlacesThem) {
    const struct {
        Shot shot;
        const char* line;
        const char* impact;
    } cases[] = {
        {Shot::ArenaPlayer, "Bullet_red_line", "Bullet_yellow_end"},
        {Shot::ArenaDefender, "Bullet_yellow_line", "Bullet_red_end"},
        {Shot::DungeonBoss, "Bullet_red_line", "Bullet_yellow_end"},
        {Shot::UnionBoss, "Bullet_red_line", "Bullet_yellow_end"},
    };
    for (const auto& c : cases) {
        const auto what = static_cast<int>(c.shot);
        auto [source, target] = open(c.shot);
        ASSERT_TRUE(source && target) << what;
        // Converted to root space so that the anchors can be compared with the drawn boxes.
        const Vec2 from = source->localToRoot({0, 0}), to = target->localToRoot({0, 0});
        // With the anchors close together the flash, the beam and the impact would cover the same
        // spot, and the position checks below would prove little.
        ASSERT_GT(std::hypot(to.x - from.x, to.y - from.y), 200) << what << ": the anchors lie apart";
        fire(c.shot);
        frames(24);  // 0.4 s: the beam has reached its target, the impact is still to come
        const auto drawn = engine::ui::probe::drawn();
        // True when the point lies in the box widened by the given margin on every side. A box
        // from 50 to 150 with a margin of 2 takes in 48 to 152.
        const auto near = [](const engine::runtime::PixelRect& box, Vec2 p, float by) {
            return box.x - by <= p.x && p.x <= box.x + box.width + by && box.y - by <= p.y &&
                   p.y <= box.y + box.height + by;
        };
        const auto flash = drawnBox(drawn, "Bullet_start");
        ASSERT_GT(flash.width * flash.height, 0) << what << ": no flash drawn";
        EXPECT_NEAR(flash.x + flash.width / 2.0f, from.x, 2) << what;
        EXPECT_NEAR(flash.y + flash.height / 2.0f, from.y, 2) << what;
        // The beam runs from one anchor to the other: its box holds both and little more.
        const auto beam = drawnBox(drawn, c.line);
        ASSERT_GT(beam.width * beam.height, 0) << what << ": no beam drawn";
        EXPECT_TRUE(near(beam, from, 2) && near(beam, to, 2))
            << what << ": beam " << beam.x << "," << beam.y << " " << beam.width << "x" << beam.height;
        // Containing both anchors is not enough, since a beam that overshoots would pass too. This
        // limits the size to the distance between them, with 30 to spare for the beam's own
        // thickness.
        EXPECT_LE(beam.width, std::fabs(to.x - from.x) + 30) << what;
        EXPECT_LE(beam.height, std::fabs(to.y - from.y) + 30) << what;
        EXPECT_EQ(drawnBox(drawn, c.impact).width, 0) << what << ": the impact comes after half a second";
        // Brings the time since the shot to 37 frames, about 0.62 s, which is past the half second
        // at which the impact appears.
        frames(12);
        // A new snapshot is needed here, as the earlier list was taken before the impact existed.
        const auto impact = drawnBox(engine::ui::probe::drawn(), c.impact);
        ASSERT_GT(impact.width * impact.height, 0) << what << ": no impact drawn";
        EXPECT_NEAR(impact.x + impact.width / 2.0f, to.x, 2) << what;
        EXPECT_NEAR(impact.y + impact.height / 2.0f, to.y, 2) << what;
        ui->DestroyWindow({ViewType::ArenaFight, ViewType::DungeoBossFight, ViewType::UnionDungeonFightBoss});
        frames(2);
    }
}

}  // namespace
