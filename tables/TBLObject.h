#pragma once
// TBLObject: the base of every data table of the registry. Its four operations are the text loader,
// the release before a reload, and the binary writer and loader of the table's file forms.
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

class TBLObject {
public:
    TBLObject() = default;
    virtual ~TBLObject() = default;
    TBLObject(const TBLObject&) = delete;
    TBLObject& operator=(const TBLObject&) = delete;

    // Loads the table from its text resource; returns whether the table may be used.
    // A broken row throws TBLLoadError.
    virtual bool Initialize(const std::string& tblName) = 0;
    // Releases what the table holds before it is replaced.
    virtual void Destroy() = 0;
    // Writes the table's content in its binary form to the file at the path tblName.
    virtual void SaveDataBin(const std::string& tblName) = 0;
    // Loads the table from its binary resource; a missing resource leaves it empty.
    virtual void LoadDataBin(const std::string& tblName) = 0;
};

}  // namespace ballpark
