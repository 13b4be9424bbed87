/*
 * Keeps one process-wide list of declared classes and turns it into nested Lua tables whenever a
 * script calls hotfix.declarations(). The list is filled through Declarations::add and shared by
 * each script state that opens the library. The push helpers nest from class to member to form to
 * words; each leaves one new table on top of the stack, which its caller must store at once to
 * keep the stack balanced.
 */
#include "engine/script/Declarations.h"

#include <algorithm>

#include "engine/script/LuaState.h"

namespace engine::script {

namespace {

// Built on first use, so a caller running during static initialization still finds it constructed.
std::vector<DeclaredClass>& declaredClasses() {
    static std::vector<DeclaredClass> classes;
    return classes;
}

// The words are computed here, on each request, so they follow the class names bound by then. Lua
// lists start at 1, hence i + 1.
void pushWords(lua_State* L, const std::vector<TypeWord>& words) {
    lua_createtable(L, static_cast<int>(words.size()), 0);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i]();
        lua_pushlstring(L, word.data(), word.size());
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
}

void pushForm(lua_State* L, const DeclaredForm& form) {
    lua_createtable(L, 0, 5);
    pushWords(L, form.params);
    lua_setfield(L, -2, "params");
    // These positions already count from 1 and include the object, so they index params directly:
    // a method with one out parameter has two params and outs {2}.
    lua_createtable(L, static_cast<int>(form.outs.size()), 0);
    for (std::size_t i = 0; i < form.outs.size(); ++i) {
        lua_pushinteger(L, static_cast<lua_Integer>(form.outs[i]));
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    lua_setfield(L, -2, "outs");
    // Without a result the field stays unset, and scripts read nil.
    if (form.result != nullptr) {
        const std::string word = form.result();
        lua_pushlstring(L, word.data(), word.size());
        lua_setfield(L, -2, "result");
    }
    lua_pushboolean(L, form.replaceable);
    lua_setfield(L, -2, "replaceable");
    lua_pushboolean(L, form.object);
    lua_setfield(L, -2, "object");
}

void pushMember(lua_State* L, const DeclaredMember& member) {
    lua_createtable(L, 0, 4);
    lua_pushlstring(L, member.name.data(), member.name.size());
    lua_setfield(L, -2, "name");
    lua_pushstring(L, member.kind);
    lua_setfield(L, -2, "kind");
    if (!member.key.empty()) {
        lua_pushlstring(L, member.key.data(), member.key.size());
        lua_setfield(L, -2, "key");
    }
    lua_createtable(L, static_cast<int>(member.forms.size()), 0);
    for (std::size_t i = 0; i < member.forms.size(); ++i) {
        pushForm(L, member.forms[i]);
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    lua_setfield(L, -2, "forms");
}

// Builds fresh tables on each call, so a script that changes them does not alter the C++ list.
int pushDeclarations(lua_State* L) {
    const auto& classes = declaredClasses();
    lua_createtable(L, static_cast<int>(classes.size()), 0);
    for (std::size_t c = 0; c < classes.size(); ++c) {
        lua_createtable(L, 0, 2);
        lua_pushlstring(L, classes[c].name.data(), classes[c].name.size());
        lua_setfield(L, -2, "name");
        lua_createtable(L, static_cast<int>(classes[c].members.size()), 0);
        for (std::size_t m = 0; m < classes[c].members.size(); ++m) {
            pushMember(L, classes[c].members[m]);
            lua_rawseti(L, -2, static_cast<lua_Integer>(m + 1));
        }
        lua_setfield(L, -2, "members");
        lua_rawseti(L, -2, static_cast<lua_Integer>(c + 1));
    }
    return 1;
}

}  // namespace

bool Declarations::has(const std::type_info& type) {
    const auto& classes = declaredClasses();
    return std::any_of(classes.begin(), classes.end(),
                       [&](const DeclaredClass& c) { return *c.type == type; });
}

// The first declaration of a type wins: a later one is dropped whole, even if its members differ.
// The type pointer must not be null, as it is dereferenced here and in later lookups.
void Declarations::add(DeclaredClass declared) {
    if (!has(*declared.type)) declaredClasses().push_back(std::move(declared));
}

const std::vector<DeclaredClass>& Declarations::all() {
    return declaredClasses();
}

void Declarations::openLibrary(LuaState& env) {
    lua_State* L = env.raw();
    pushTable(L, "hotfix");
    pushThunk(L, pushDeclarations);
    lua_setfield(L, -2, "declarations");
    lua_pop(L, 1);
}

std::string classWord(const std::type_info& type) {
    const char* name = boundClassName(type);
    return name != nullptr ? name : "object";
}

}  // namespace engine::script
