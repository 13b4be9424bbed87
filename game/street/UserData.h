#pragma once
// The player's account record.

class UserData {
  public:
    // Puts the values back to their starting values; the record stays.
    void clear() {}
};
