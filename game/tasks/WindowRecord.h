#pragma once
// Per-user window flags in the settings store ("<userId>WindowTypeRecode<type>"), e.g. "don't show
// this dialog again".

class WindowRecord {
  public:
    enum class WindowType { ArenaBuyBuff = 0 };

    // Stores 1 or 0 and writes the store to disk at once.
    static void saveRecode(WindowType type, bool show);
    // True only when the key exists and holds 1.
    static bool getValue(WindowType type);
};
