-- The check of what scripts reach, as a hot fix run by the client itself: for every member of every
-- declaration the client lists (hotfix.declarations()) a script reads it or calls it; a member with a
-- key is replaced, called as a script calls it, and the replacement's values (its result, then its
-- out and ref parameters) must come back through the client's own member. Each fault is a line
-- "reach fault: <class>.<member>: <what>", each class checked a line "reach class: <class> <members>",
-- a member it cannot call for want of an object or argument "reach unexercised: …", and the last line
-- is "reach: done, <n> members, <m> faults". It runs once the player is in the game, when the
-- connection and the game state are there to call on.

local declarations = hotfix.declarations()
local checked, faults = 0, 0
local kp = vell.core.kpUtility
local inGameProtocol = 2  -- the login's last message, registered in every run

local function fault(class, member, what)
    faults = faults + 1
    print("reach fault: " .. class .. "." .. member .. ": " .. what)
end

local unexercised

local function classTable(dotted)
    local t = _G
    for part in dotted:gmatch("[^.]+") do
        t = t[part]
        if t == nil then return nil end
    end
    return t
end

-- The properties and fields of each class, by its script name: how two values of it are compared.
local fieldsOf, constructorOf, writable = {}, {}, {}
for _, class in ipairs(declarations) do
    for _, m in ipairs(class.members) do
        if m.kind == "variable" or m.kind == "field" then writable[class.name .. "." .. m.name] = true end
        if m.kind == "property" or m.kind == "field" then
            fieldsOf[class.name] = fieldsOf[class.name] or {}
            local form = m.forms[1]
            table.insert(fieldsOf[class.name], {name = m.name, word = form and form.result or "any"})
        elseif m.kind == "constructor" then
            constructorOf[class.name] = m
        end
    end
end

-- Objects of the client the check calls members on: its own instances, or ones a script makes.
local function root() return vell.core.GameCore.It.gameObject end
local function component(class) return kp.FindActive(root(), class)[1] end
-- One of each component a script places on an object of its own, made once.
local placed = {}
local function place(class)
    return function()
        placed[class] = placed[class] or classTable(class)()
        return placed[class]
    end
end
local instances = {
    ["vell.core.GameCore"] = function() return vell.core.GameCore.It end,
    ["GameObject"] = root,
    ["vell.core.LuaRunner"] = function() return vell.core.LuaController.createLuaRuuner("") end,
    ["vell.core.AudioMgr"] = function() return vell.core.AudioMgr.getInstance() end,
    ["vell.core.AudioObject"] = function() return vell.core.AudioMgr.getInstance():newAudioObj() end,
    ["vell.core.SocketMgr"] = function() return vell.core.SocketMgr.getInstance() end,
    ["vell.core.NetworkInterface"] = function() return vell.core.SocketMgr.getInstance().networker end,
    ["vell.core.PacketReceiver"] = function()
        return vell.core.SocketMgr.getInstance().networker:packetReceiver()
    end,
    ["vell.core.ProcolData"] = function() return ProtocolCMDList.getProtocol(inGameProtocol) end,
    ["Data"] = function() return Data.getInstance end,
    ["Account"] = function() return Account.getInstance end,
    ["DateTime"] = function() return DateTime.new(7) end,
    ["UtcTime"] = function() return UtcTime.new(7) end,
    ["TimeSpan"] = function() return TimeSpan.new(7) end,
    ["vell.core.TimeCounter"] = function() return vell.core.TimeCounter.new(90) end,
    ["vell.core.LuaEventFireIn"] = function() return vell.core.LuaEventFireIn.new("probe", 1) end,
    ["vell.core.LuaEventFireOut"] = function() return vell.core.LuaEventFireOut.new("probe", 1) end,
    ["ProtoDatabase"] = function() return ProtoDatabase.getInstance end,
    ["Delay"] = function() return component("Delay") end,
    ["test_uv"] = function() return component("test_uv") end,
    ["LuaExtends"] = function() return component("LuaExtends") end,
    -- the street home window, shown once the player is in the game
    ["GameUIView"] = function() return vell.ui.UIMgr.GetGameWindow(4) end,
    ["vell.ui.UIWindowBase"] = function() return vell.ui.UIMgr.GetGameWindow(4) end,
    ["MainBudilerView"] = function() return vell.ui.UIMgr.GetGameWindow(4).mainBudilerView end,
    -- an adapter of the test builds' own
    ["BaseSDK"] = function() return LocalTestSDK and LocalTestSDK() end,
    ["vell.content.FileHelper"] = place("vell.content.FileHelper"),
    ["vell.content.MultiHttpDownLoad"] = place("vell.content.MultiHttpDownLoad"),
    -- A callback is handed as a function.
    ["vell.core.Callback"] = function() return function() end end,
    ["vell.core.Callback`1"] = function() return function() end end,
}

-- Objects a script holds only while a replacement runs: the member whose replacement gets one as its
-- argument `at`, and the call that has the client call that member.
local lent = {
    ["vell.core.Callback"] = {key = "kpUtility.DelayCallBack", at = 2, call = function()
        return kp.DelayCallBack(1, function() end)
    end},
    ["vell.core.Callback`1"] = {key = "kpUtility.CountdownTimer", at = 3, call = function()
        return kp.CountdownTimer(1, 1, function() end, function() end)
    end},
    -- the controller on the root runs "test" when the update's finish is handled again
    ["vell.core.LuaController"] = {key = "LuaController.run", at = 1, call = function()
        vell.core.GameCore.It:OnFinishUpdateRes()
    end},
}

-- Runs check(object) inside the replacement's call with the object it was lent; false when none came.
local function withLent(how, check)
    local ran = false
    hotfix.replace(how.key, function(...)
        ran = true
        check((select(how.at, ...)))
    end)
    local ok, e = pcall(function()
        local routine = how.call()
        -- a routine runs its replacement when it starts
        if routine ~= nil then vell.core.GameCore.It:startRoutine(routine) end
    end)
    hotfix.restore(how.key)
    return ok and ran, e
end

-- A message of the login, kept from the named inbound events of its first messages once the connection
-- manager's command registry is there.
local caught, catcher
local function catchMessages()
    local socket = vell.core.SocketMgr.getInstance()
    if catcher or socket == nil then return end
    catcher = vell.core.LuaEventFireIn.new("reach", function(name, msg) caught = caught or msg end, 2)
    for _, id in ipairs({2, 3, 21}) do
        local ok, row = pcall(ProtocolCMDList.getProtocol, id)
        if ok and row then vell.core.Event.registerIn(row.entityType, catcher, "ExcuteEvent2") end
    end
end
local function message()
    if type(caught) ~= "userdata" then error("no message has come") end
    return caught
end

-- A loaded table's first row, read back as the client's own lookups give it: a fault unless the table
-- has rows, the row's key text is its id and the lookup by that key finds that row.
local function tableRow(member)
    local db = ProtoDatabase.getInstance
    local rows = db:GetData("TC_ITEM")
    if type(rows) ~= "table" or #rows == 0 then
        fault("ProtoDatabase", member, "the loaded table TC_ITEM reads no rows")
        return nil
    end
    local first = rows[1]
    local row = db:GetTypeAndId("TC_ITEM", db:GetId(first))
    if row == nil or row.id ~= first.id or row.key_name ~= first.key_name then
        fault("ProtoDatabase", member, "the row of key " .. tostring(first.id) .. " is not the table's")
    end
    return first
end

-- The arguments of the bodies whose script form is not the member's own.
local arguments = {
    ["ProtoDatabase.GetData"] = function()
        tableRow("GetData")
        return {"TC_ITEM"}
    end,
    ["ProtoDatabase.GetTypeAndId"] = function() return {"TC_ITEM", (tableRow("GetTypeAndId") or {id = 1}).id} end,
    ["ProtoDatabase.GetId"] = function() return {tableRow("GetId")} end,
    ["vell.core.Event.registerIn"] = function() return {"probe", instances["vell.core.LuaEventFireIn"](), "probe"} end,
    ["vell.core.Event.registerOut"] = function() return {"probe", instances["vell.core.LuaEventFireOut"](), "probe"} end,
    ["vell.core.Event.deregisterIn"] = function() return {"probe", instances["vell.core.LuaEventFireIn"](), "probe"} end,
    ["vell.core.Event.deregisterOut"] = function() return {"probe", instances["vell.core.LuaEventFireOut"](), "probe"} end,
    ["vell.core.kpUtility.FindActive"] = function() return {root(), "vell.core.AudioMgr"} end,
    ["vell.core.kpUtility.isNumber"] = function() return {"7"} end,
    ["vell.core.Event.monitor_Enter"] = function() return {{}} end,
    ["vell.core.Event.monitor_Exit"] = function() return {{}} end,
    ["vell.core.kpUtility.DelayShow3DModel"] = function() return {root()} end,
    ["vell.core.kpUtility.getValueByLanguage"] = function() return {message(), "sample"} end,
    ["ProtocolCMDList.getProtocol"] = function() return {inGameProtocol} end,
    ["ProtocolCMDList.addProtocolListener"] = function()
        return {inGameProtocol, instances["vell.core.LuaEventFireIn"](), "probe"}
    end,
    ["vell.ui.UIMgr.gotoPlace"] = function() return {"201,1001,2"} end,
    -- an activity that is gone, for the daily-recharge window
    ["vell.ui.UIMgr.checkCloseActivityView"] = function() return {nil, 127, n = 2} end,
    -- Downloads are over http(s), their files inside the data folder (the replacement runs, so
    -- nothing is fetched).
    ["vell.content.FileHelper.loadassetbundle"] = function() return {"http://127.0.0.1:1/reach.assetbundle"} end,
    ["vell.content.HttpDownLoad.DownLoad"] = function()
        return {"http://127.0.0.1:1/reach.bin", "reach", "reach.bin", function() end, 0}
    end,
    ["vell.content.HttpDownLoad.GetLength"] = function() return {"http://127.0.0.1:1/reach.bin"} end,
    -- The values a field is written with where a sample would be refused.
    ["vell.content.MultiHttpDownLoad.savePath"] = function()
        return {vell.content.FileHelper.CreateFolder("", "reach")}
    end,
    ["vell.content.MultiHttpDownLoad.resourceURL"] = function() return {"http://127.0.0.1:1/reach.bin"} end,
}

local sample

-- An object of the class: the client's own, else one its constructor makes from samples.
local function object(word, depth)
    local make = instances[word]
    if make then
        local ok, value = pcall(make)
        if ok and value ~= nil then return value end
    end
    local class = classTable(word)
    local ctor = constructorOf[word]
    if class == nil or ctor == nil or depth > 3 then return nil end
    local args = {}
    local form = ctor.forms[1]
    if form then
        for i, p in ipairs(form.params) do args[i] = sample(p, depth + 1) end
    end
    local ok, value = pcall(class.new, table.unpack(args, 1, form and #form.params or 0))
    if ok then return value end
    return nil
end

-- A value of the type in words, not its default, so that one that arrives is told from none.
sample = function(word, depth)
    depth = depth or 0
    if word == "boolean" then return true end
    if word == "integer" then return 7 end
    if word == "number" then return 2.5 end
    if word == "text" then return "sample" end
    if word == "any" then return {} end
    if word == "function" then return function() end end
    if word == "nothing" then return nil end
    local item = word:match("^optional (.+)$")
    if item then return sample(item, depth) end
    item = word:match("^list of (.+)$")
    if item then return {sample(item, depth)} end
    return object(word, depth)
end

local function same(word, got, want)
    if want == nil then return true end
    local item = word:match("^optional (.+)$")
    if item then return same(item, got, want) end
    item = word:match("^list of (.+)$")
    if item then
        if type(got) ~= "table" or #got ~= #want then return false end
        for i = 1, #want do
            if not same(item, got[i], want[i]) then return false end
        end
        return true
    end
    if type(want) == "function" then return got ~= nil end
    if type(want) ~= "userdata" then return got == want end
    if got == nil then return false end
    for _, f in ipairs(fieldsOf[word] or {}) do
        local okGot, a = pcall(function() return got[f.name] end)
        local okWant, b = pcall(function() return want[f.name] end)
        if not okGot or not okWant or not same(f.word, a, b) then return false end
    end
    return true
end

local function show(value)
    if type(value) == "userdata" then return "a " .. (tostring(value):match("^[^:]+") or "value") end
    return tostring(value)
end

-- The replacement under key: it counts its calls and gives the values of `wanted`.
local calls = 0
local function replace(key, wanted)
    calls = 0
    return hotfix.replace(key, function(...)
        calls = calls + 1
        return table.unpack(wanted, 1, wanted.n)
    end)
end

-- The arguments of a form as a script passes them (the object apart).
local function argumentsOf(class, m, form)
    local given = arguments[class .. "." .. m.name]
    if given then
        local ok, args = pcall(given)
        if not ok then return nil, 0, tostring(args) end
        return args, args.n or #args
    end
    local args, first = {}, form.object and 2 or 1
    for i = first, #form.params do
        local word, at = form.params[i], i - first + 1
        args[at] = sample(word)
        -- nil stands for an object of a class scripts build none of (a message, a record)
        local left = word == "object"
        if args[at] == nil and word ~= "nothing" and not word:match("^optional ") and
            not form.outs[1] and not left then
            return nil, 0, "the running client has no " .. word
        end
    end
    return args, #form.params - first + 1
end

-- The values the replacement gives: the result, then each out or ref parameter.
local function wantedOf(form)
    local wanted = {n = 0}
    if form.result then
        wanted.n = 1
        wanted[1] = sample(form.result)
    end
    for _, index in ipairs(form.outs) do
        wanted.n = wanted.n + 1
        wanted[wanted.n] = sample(form.params[index])
    end
    return wanted
end

-- Sees what came back of a call made with the replacement installed.
local function compare(class, m, form, wanted, results)
    local routine = form.result == "vell.core.Routine"
    if calls == 0 and not routine then
        return fault(class, m.name, "a script's call does not reach the replacement")
    end
    local at = 1
    if form.result then
        if routine then
            if calls == 0 then fault(class, m.name, "the routine does not run the replacement") end
        elseif not same(form.result, results[1], wanted[1]) then
            fault(class, m.name, "the caller gets " .. show(results[1]) .. ", not the replacement's " ..
                form.result)
        end
        at = 2
    end
    for k, index in ipairs(form.outs) do
        local word = form.params[index]
        if not same(word, results[at], wanted[(form.result and 1 or 0) + k]) then
            fault(class, m.name, "out parameter " .. index .. " (" .. word .. ") does not come back")
        end
        at = at + 1
    end
end

local function refusesWrite(class, name, target)
    local ok, e = pcall(function() target[name] = 5 end)
    if ok then
        fault(class, name, "a write of a read-only value succeeds")
    elseif not tostring(e):find(name, 1, true) then
        fault(class, name, "the refusal does not name the member: " .. tostring(e))
    end
end

local checkOn

-- A member the check cannot call for want of an object or an argument the running client has: one
-- with a key must still take a replacement; either way it is a line of the report, not a fault.
unexercised = function(class, m, why)
    if m.key and not replace(m.key, {n = 0}) then fault(class, m.name, "cannot be replaced as " .. m.key) end
    if m.key then hotfix.restore(m.key) end
    print("reach unexercised: " .. class .. "." .. m.name .. ": " .. why)
end

local function checkMember(class, T, m)
    local isObject = m.kind == "method" or m.kind == "property" or m.kind == "field"
    if isObject and lent[class] then
        local ran, e = withLent(lent[class], function(self) checkOn(class, T, m, self) end)
        if not ran then fault(class, m.name, "no object of " .. class .. " was lent: " .. tostring(e)) end
        return
    end
    local self
    if isObject then
        self = object(class, 0)
        if self == nil then return unexercised(class, m, "the running client has no " .. class) end
    end
    checkOn(class, T, m, self)
end

checkOn = function(class, T, m, self)
    local isObject = self ~= nil
    local target = isObject and self or T
    if m.kind == "slot" then
        if not replace(m.key, {n = 0}) then fault(class, m.name, "cannot be replaced as " .. m.key) end
        hotfix.restore(m.key)
        return
    end
    if m.kind == "variable" or m.kind == "field" then
        local form = m.forms[1]
        local word = form and (form.result or form.params[#form.params])
        local ok, before = pcall(function() return target[m.name] end)
        if not ok then return fault(class, m.name, "a script's read fails: " .. tostring(before)) end
        local given = arguments[class .. "." .. m.name]
        local want = given and given()[1] or (word and sample(word))
        if want == nil then return end
        local wrote, e = pcall(function() target[m.name] = want end)
        if not wrote then return fault(class, m.name, "a script's write fails: " .. tostring(e)) end
        if not same(word, target[m.name], want) then fault(class, m.name, "a script's write does not stay") end
        pcall(function() target[m.name] = before end)
        return
    end
    if (m.kind == "value" or m.kind == "property") and not writable[class .. "." .. m.name] then
        refusesWrite(class, m.name, target)
    end
    if m.kind == "constructor" and not m.key then
        if object(class, 0) == nil then fault(class, "new", "makes no object") end
        return
    end
    local reads = m.kind == "value" or m.kind == "property"
    if not m.key then
        -- The binding's own body: reached, not replaced.
        if reads then
            local ok, e = pcall(function() return target[m.name] end)
            if not ok then fault(class, m.name, "a script's read fails: " .. tostring(e)) end
        elseif type(T[m.name]) ~= "function" and not (isObject and self[m.name]) then
            fault(class, m.name, "scripts do not reach it")
        end
        return
    end
    if #m.forms == 0 then return fault(class, m.name, "its forms are not listed") end
    if reads and #m.forms[1].params > (m.forms[1].object and 1 or 0) then reads = false end
    local called, missing = false, nil
    for _, form in ipairs(m.forms) do
        local wanted = wantedOf(form)
        local args, n, why = argumentsOf(class, m, form)
        if args == nil then
            missing = why
            goto nextForm
        end
        called = true
        if not replace(m.key, wanted) then return fault(class, m.name, "cannot be replaced as " .. m.key) end
        local results
        local ok, e = pcall(function()
            if reads then
                results = {target[m.name]}
            elseif m.kind == "method" then
                results = table.pack(self[m.name](self, table.unpack(args, 1, n)))
            elseif m.kind == "packed" then
                results = table.pack(T[m.name](table.pack(table.unpack(args, 1, n))))
            else
                results = table.pack(T[m.kind == "constructor" and "new" or m.name](table.unpack(args, 1, n)))
            end
            -- A routine runs its replacement when it starts.
            if form.result == "vell.core.Routine" then
                calls = 0
                vell.core.GameCore.It:startRoutine(results[1])
            end
        end)
        hotfix.restore(m.key)
        if not ok then
            fault(class, m.name, "a script's call fails with the replacement installed: " .. tostring(e))
        else
            compare(class, m, form, wanted, results)
        end
        ::nextForm::
    end
    -- A form left out is fine when another form of the name went through the replacement.
    if not called then unexercised(class, m, missing) end
end

local function checkAll(only)
    local wasOpen = vell.core.DebugTool.isOpen
    vell.core.DebugTool.isOpen = true  -- the log's members write only while it is open
    for _, class in ipairs(declarations) do
        if only and not only[class.name] then goto next end
        local T = classTable(class.name)
        print("reach class: " .. class.name .. " " .. #class.members)
        if T == nil then
            fault(class.name, "", "scripts do not reach the class")
        else
            for _, m in ipairs(class.members) do
                checked = checked + 1
                local ok, e = pcall(checkMember, class.name, T, m)
                if not ok then fault(class.name, m.name, "the check fails: " .. tostring(e)) end
            end
        end
        ::next::
    end
    vell.core.DebugTool.isOpen = wasOpen
    print("reach: done, " .. checked .. " members, " .. faults .. " faults")
end

-- In the game: the game state is made, the connection has its receiver and the street home window
-- shows its street.
local function inGame()
    local socket = vell.core.SocketMgr.getInstance()
    local home = vell.ui.UIMgr.GetGameWindow(4)
    return Data.getInstance ~= nil and socket ~= nil and socket.networker ~= nil and
        socket.networker:packetReceiver() ~= nil and home ~= nil and home.mainBudilerView ~= nil
end

local frames = 0
local function waitForTheGame()
    frames = frames + 1
    catchMessages()
    if not (inGame() and caught) and frames < 3000 then return end
    if catcher then vell.core.Event.deregisterIn(catcher) end
    vell.core.GameCore.removeUpdate(waitForTheGame)
    checkAll()
end
-- The check's own test names the classes to check in reach_only and has them checked at once.
if reach_only then
    checkAll(reach_only)
else
    vell.core.GameCore.addUpdate(waitForTheGame)
end
