#pragma once
// IParameterHandler: parameters by id (IPARAM_TYPE) passed into a match or its mode object and read
// back from them: integers, vectors and engine objects. The match keeps the settings ids itself and
// hands every other id to its mode object.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "match/framework/IPARAM_TYPE.h"

namespace ballpark {

class TBEObject;

class IParameterHandler {
public:
    virtual ~IParameterHandler() = default;

    virtual void SendParameter(IPARAM_TYPE eParamType, int32_t iValue) = 0;
    virtual void SendParameter(IPARAM_TYPE eParamType, const Vector3& v3Value) = 0;
    virtual int32_t RetriveParameter(IPARAM_TYPE eParamType) = 0;
    virtual Vector3 RetriveParameterV3(IPARAM_TYPE eParamType) = 0;
    // The engine object of that id, or none.
    virtual TBEObject* RetriveParameterObject(IPARAM_TYPE eParamType) = 0;
    virtual TBEObject* RetriveParameterObject(IPARAM_TYPE eParamType, int32_t iKind) = 0;
};

}  // namespace ballpark
