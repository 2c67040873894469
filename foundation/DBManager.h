#pragma once
// The single keyed SQLite connection and all the client's SQL, reached as R27_GLOBAL::DB_MANAGER().
// (Least form: the database work fills this class in place.)
#include "foundation/Engine.h"

namespace ballpark {

class DBManager {
public:
    DBManager() = default;
    virtual ~DBManager() = default;
    // Opens the main local database and creates its tables when missing. Called on every R27_GLOBAL::Initilaize.
    void Initialize();
    int InitializeCount() const { return m_nInitializeCount; }

private:
    int m_nInitializeCount = 0;
};

}  // namespace ballpark
