#pragma once
#include "colours/model/carcolsmodel.h"

// A colour entry as one text, "R,G,B-name-radio", for comparing in tests.
inline QString entryText(const tq::ColourEntry &e)
{
    return e.rgb + u'-' + e.name + u'-' + e.radio;
}
