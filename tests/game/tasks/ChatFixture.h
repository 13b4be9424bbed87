/*
 * Turns short descriptions of chat lines and mails into server messages and delivers them over the
 * fake connection, so tests meet them the way the game does. startChat() has to run first: it
 * fills the tables, starts the game state and then sets the manager pointers that tests read.
 * After that a test lists Line or Mail values; line() and mailOf() build the protocol messages,
 * and pushLines() and pushMails() pack a whole list into one push.
 */
#pragma once
// Chat and mail on small tables: news rows with their formats, mail templates, union posts and a
// few items, the street fixture's game-state root on a fake connection, and pushes of chat lines
// and mails.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_MAIL.pb.h"
#include "content/tables/TC_SYSTEM_HELP.pb.h"
#include "content/tables/TC_SYSTEM_NEWS.pb.h"
#include "content/tables/TC_UNION_JOB.pb.h"
#include "game/tasks/MailNoticeDataMgr.h"
#include "model/TalkDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/street/StreetFixture.h"

namespace chattest {

// A player's line when msgId is 0, otherwise a news line whose text comes from the news format and
// params. The initializer lists do not own their elements, so a Line must not be copied to a place
// where it outlives the values it was written with.
struct Line {
    std::int32_t type = 0;
    std::string content{};
    std::int32_t sendTime = 0;
    std::int64_t userId = 0;
    std::string nickName{};
    std::int32_t msgId = 0;
    std::initializer_list<const char*> params = {};
    std::initializer_list<std::int32_t> honours = {};
};

// Only template ids 1 and 6 get a row in startChat(); the default 0 has none.
struct Mail {
    std::int64_t id = 0;
    std::int32_t status = 0;
    std::int32_t templateId = 0;
    std::initializer_list<const char*> msg = {};
    bool reward = false;
    std::int64_t sendTime = 1767000000;
};

class ChatFixture : public streettest::StreetFixture {
  protected:
    void startChat() {
        texts({{"news_1", "{0} recruited {1}!"},
               {"news_12", "[b]{0}[/b] opened {2}"},
               {"news_100", "{0} won {1}"},
               {"news_6", "{0} {1} became {2}"},
               {"union_txt_lmcfkq", "the union shop"},
               {"union_txt_lzkq", "the boss"},
               {"mail_head_1", "Welcome"},
               {"mail_body_1", "Hello {0}, take {1}"},
               {"mail_head_6", "Promotion"},
               {"mail_body_6", "You are now {0}, by {1}"},
               {"item_name_4001", "Silk Scarf"},
               {"post_2", "Deputy"},
               {"chat_btn_fs", "Send"},
               {"chat_txt_srnrbnwk", "Type something"},
               {"mail_txt_sj", "Time"},
               {"mail_btn_lq", "Claim"},
               {"mail_txt_ylq", "Claimed"},
               {"txt_bangzhu", "Help"},
               {"help_1", "line one\\n\\rline two"},
               {"help_2", "first\nsecond"}});
        // A row holds just the key of its format: id 12 leads to news_12 and from there to the
        // text above. Ids left out, such as 55, let a test reach the case of a news without a row.
        vellGameData::TC_SYSTEM_NEWS_ARRAY news;
        for (int id : {1, 6, 12, 100}) {
            auto* row = news.add_items();
            row->set_id(id);
            row->set_key_behavior_desc("news_" + std::to_string(id));
        }
        vell::test::putTable(news);
        vellGameData::TC_MAIL_ARRAY mails;
        for (int id : {1, 6}) {
            auto* row = mails.add_items();
            row->set_id(id);
            row->set_key_headline("mail_head_" + std::to_string(id));
            row->set_key_detail("mail_body_" + std::to_string(id));
        }
        vell::test::putTable(mails);
        // News 6 reads this table: its third parameter "2" is shown as "Deputy".
        vellGameData::TC_UNION_JOB_ARRAY posts;
        auto* post = posts.add_items();
        post->set_id(2);
        post->set_key_naem("post_2");
        vell::test::putTable(posts);
        vellGameData::TC_SYSTEM_HELP_ARRAY helps;
        for (int id : {1, 2}) {
            auto* row = helps.add_items();
            row->set_id(id);
            row->set_key_help_text("help_" + std::to_string(id));
        }
        vell::test::putTable(helps);
        start({}, {}, {});
        ui->regisiterComponents();
        // News 100 looks its second parameter up here. Of these ids only 4001 has a name among the
        // texts above; an id without a row, such as 9999, stays a number in the news.
        vellGameData::TC_ITEM_ARRAY items;
        for (int id : {2, 4001, 4002}) {
            auto* row = items.add_items();
            row->set_id(id);
            row->set_item_type(5);
            row->set_key_name("item_name_" + std::to_string(id));
        }
        vell::test::putTable(items);
        talk = TalkDataMgr::getInstance();
        mail = MailNoticeDataMgr::getInstance();
        // Lines with this userId count as the player's own, those with another id, such as 9, as
        // somebody else's.
        data->userData().userId = 77;
    }

    static moraline::TalkDataMsg line(const Line& l) {
        moraline::TalkDataMsg msg;
        msg.set_type(l.type);
        msg.set_content(l.content);
        msg.set_sendtime(l.sendTime);
        msg.set_msgid(l.msgId);
        for (const char* p : l.params) msg.add_param(p);
        // News has no sender, so reading one from such a message gives protobuf's default values.
        if (l.msgId == 0) {
            auto* s = msg.mutable_sender();
            s->set_userid(l.userId);
            s->set_nickname(l.nickName);
            s->set_headframeid("");
            for (std::int32_t h : l.honours) s->add_honour(h);
        }
        return msg;
    }
    void pushLines(std::initializer_list<Line> lines) {
        moraline::SyncTalkDataMsg push;
        // All lines travel in one message, in the order given, so a test can see how a batch is
        // handled. Separate calls give separate pushes.
        for (const auto& l : lines) *push.add_data() = line(l);
        deliver(ProtoColID::S_SYNC_WORLD_TALK, push);
    }
    static moraline::MailDataMsg mailOf(const Mail& m) {
        moraline::MailDataMsg msg;
        msg.set_id(m.id);
        msg.set_status(m.status);
        msg.set_templateid(m.templateId);
        msg.set_sendtime(m.sendTime);
        for (const char* p : m.msg) msg.add_msg(p);
        if (m.reward) {
            // One fixed reward, 300 of item 2; the amount is sent as text.
            auto* r = msg.mutable_reward()->add_reward();
            r->set_itemid(2);
            r->set_value("300");
        }
        return msg;
    }
    void pushMails(std::initializer_list<Mail> mails) {
        moraline::SyncMailMsg push;
        for (const auto& m : mails) *push.add_mail() = mailOf(m);
        deliver(ProtoColID::S_SYNC_MAIL_DATA, push);
    }
    void pushStatus(std::int64_t id, std::int32_t status) {
        moraline::SyncMailStatus push;
        push.set_mailid(id);
        push.set_status(status);
        deliver(ProtoColID::S_SYNC_MAIL_STATUS, push);
    }

    // Both are null until startChat() has run.
    TalkDataMgr* talk = nullptr;
    MailNoticeDataMgr* mail = nullptr;
};

}  // namespace chattest
