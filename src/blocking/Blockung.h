#pragma once

#include <QtGlobal>

#include <memory>

// One course blocking of a half-year.
class Blockung
{
public:
    // The half-year the blocking belongs to.
    qint64 Halbjahr = 0;
};

using BlockungPtr = std::shared_ptr<Blockung>;
