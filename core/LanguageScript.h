/*
 * Binds Language to the script system: members hands each exposed variable and function to the
 * binder D, and the hook name is the prefix under which scripts replace them. The list of codes
 * crosses as a copy, so a script changes it by assigning a whole list, not by editing the one it
 * read.
 */
#pragma once
// What scripts see of the language texts: the current language (its number), the language codes as a
// list, and every text and switch operation, replaced as Language.<name>.

#include <string>
#include <vector>

#include "core/Language.h"
#include "engine/script/ScriptClass.h"

template <>
struct engine::script::ScriptClass<vell::core::Language> {
    static constexpr const char* name = "vell.core.Language";
    static constexpr const char* hook = "Language";
    template <class D>
    static void members(D& d) {
        using L = vell::core::Language;
        namespace es = engine::script;
        // Assigning this changes only the current number; setLanguage also stores it, reads the
        // tables again and updates the UI.
        d.variable("langType", &L::langType);
        d.body(es::MemberKind::Value, "keyList", es::functionThunk([] {
                   return std::vector<std::string>(L::keyList().begin(), L::keyList().end());
               }));
        d.body(es::MemberKind::Variable, "keyList", es::functionThunk([](std::vector<std::string> keys) {
                   // Entries are copied by position up to the shorter length: a list of two
                   // replaces "cn" and "hk" and keeps the other two, and a fifth entry is ignored.
                   for (std::size_t i = 0; i < keys.size() && i < L::keyList().size(); ++i)
                       L::keyList()[i] = keys[i];
               }));
        d.function("ReadLanguage", &L::ReadLanguage);
        d.function("getText", &L::getText);
        d.function("Vaild", &L::Vaild);
        d.function("getServerErrorType", &L::getServerErrorType);
        d.function("getServerErrorText", &L::getServerErrorText);
        d.function("getBuidlerName", &L::getBuidlerName);
        d.function("hasInChina", &L::hasInChina);
        d.function("setLanguage", &L::setLanguage);
        d.function("getLanguageType", &L::getLanguageType);
    }
};
