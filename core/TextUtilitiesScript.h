/*
 * Describes four static helper classes to the script engine by specialising ScriptClass once for
 * each. Every specialisation carries the name scripts use, a hook string and a members template
 * that hands each exposed function to the registrar D. No work is done on texts or colours here: a
 * call goes straight to the C++ function whose address was registered. The descriptions share no
 * state and do not depend on one another, so an entry can be added to one without touching the
 * rest.
 */
#pragma once
// What scripts see of the text, number and colour helpers and of the clipboard. A list of texts is a
// script list; a colour is parsed without a text field; the forms of getMoneyFormat and
// getFashionFormat pick by the argument (a text or a number).

#include "core/ClipboardManager.h"
#include "core/ColorUtils.h"
#include "core/StringFormat.h"
#include "core/StringUtils.h"
#include "engine/script/ScriptClass.h"

template <>
struct engine::script::ScriptClass<vell::core::StringUtils> {
    static constexpr const char* name = "vell.core.StringUtils";
    static constexpr const char* hook = "StringUtils";
    template <class D>
    static void members(D& d) {
        using S = vell::core::StringUtils;
        d.function("getStrLength", &S::getStrLength);
        d.function("getStrRightIndex", &S::getStrRightIndex);
        d.function("getInSideText", &S::getInSideText);
        d.function("GetTime", &S::GetTime);
        d.function("GetTimeStrBySeconds", &S::GetTimeStrBySeconds);
        d.function("GetTimeForLoinAddGold", &S::GetTimeForLoinAddGold);
        d.function("getTimeToText", &S::getTimeToText);
        d.function("getTimeSec", &S::getTimeSec);
        d.function("toMoneyFormatEx", &S::toMoneyFormatEx);
        d.function("toMoneyFormat", &S::toMoneyFormat);
        d.function("toIntArray", &S::toIntArray);
        d.function("toFloatArray", &S::toFloatArray);
        d.function("toDoubletArray", &S::toDoubletArray);
        d.function("toIntList", &S::toIntList);
        d.function("toGameText", &S::toGameText);
        d.function("toRexText", &S::toRexText);
        d.function("toRexText_Server", &S::toRexText_Server);
        d.function("toMessageRexText", &S::toMessageRexText);
        d.function("isEmojiCharacter", &S::isEmojiCharacter);
    }
};

template <>
struct engine::script::ScriptClass<vell::core::StringFormat> {
    static constexpr const char* name = "vell.core.StringFormat";
    static constexpr const char* hook = "StringFormat";
    template <class D>
    static void members(D& d) {
        using F = vell::core::StringFormat;
        // Both functions share one name, so a bare &F::getMoneyFormat would be ambiguous and would
        // not compile as an argument. Each static_cast selects one signature, and both land under
        // a single script name.
        d.function("getMoneyFormat", static_cast<std::string (*)(std::string_view)>(&F::getMoneyFormat),
                   static_cast<std::string (*)(double)>(&F::getMoneyFormat));
        d.function("getExpFormat", &F::getExpFormat);
        d.function("getItemNumsFormat", &F::getItemNumsFormat);
        // The number form takes a 64-bit integer here, whereas getMoneyFormat takes a double. The
        // cast has to repeat the exact parameter type of the declaration.
        d.function("getFashionFormat", static_cast<std::string (*)(std::string_view)>(&F::getFashionFormat),
                   static_cast<std::string (*)(std::int64_t)>(&F::getFashionFormat));
        d.function("getArenaScoreFormat", &F::getArenaScoreFormat);
        d.function("getDamageFormat", &F::getDamageFormat);
        d.function("getTextFormat", &F::getTextFormat);
        d.function("getTimeFormat", &F::getTimeFormat);
        d.function("getSeconds", &F::getSeconds);
        d.function("CompareTo", &F::CompareTo);
    }
};

template <>
struct engine::script::ScriptClass<vell::core::ColorUtils> {
    static constexpr const char* name = "vell.core.ColorUtils";
    static constexpr const char* hook = "ColorUtils";
    template <class D>
    static void members(D& d) {
        using C = vell::core::ColorUtils;
        d.function("init", &C::init);
        // The two forms differ only in the first parameter, a 32-bit number or a text. Both still
        // have the TextStroke pointer in their signature, so it must be spelled out in the casts.
        d.function(
            "parse",
            static_cast<std::string (*)(std::int32_t, vell::core::ColorUtils::TextStroke*)>(&C::parse),
            static_cast<std::string (*)(std::string_view, vell::core::ColorUtils::TextStroke*)>(&C::parse));
    }
};

template <>
struct engine::script::ScriptClass<vell::core::ClipboardManager> {
    static constexpr const char* name = "vell.core.ClipboardManager";
    static constexpr const char* hook = "ClipboardManager";
    template <class D>
    static void members(D& d) {
        d.function("CopyToClipboard", &vell::core::ClipboardManager::CopyToClipboard);
        d.function("Shake", &vell::core::ClipboardManager::Shake);
    }
};
