#pragma once
// The resource facade: built-in resources and downloaded asset bundles, reached as TINFO::data().
// (Least form: the resource work fills this class in place and makes it a scene component.)
#include "foundation/Engine.h"

namespace ballpark {

class DataReadManager {
public:
    DataReadManager() = default;
    virtual ~DataReadManager() = default;
    // True when tables load from their binary form.
    bool LOAD_BIN_TBL() const { return m_bLoadBinTBL; }
    void LOAD_BIN_TBL(bool value) { m_bLoadBinTBL = value; }

private:
    bool m_bLoadBinTBL = true;
};

}  // namespace ballpark
