#pragma once

#include "engine/Component.h"

class NativeShareController : public engine::Single<NativeShareController>
{
public:
    void RequestShare() {}
};
