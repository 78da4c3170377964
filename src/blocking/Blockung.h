#pragma once

#include <QtGlobal>

#include <memory>

// One course blocking of a half-year.
class Blockung
{
public:
    // The half-year the blocking belongs to.
    qint64 Halbjahr = 0;
    // The blocking is the active one of its half-year.
    bool Aktuell = false;
};

using BlockungPtr = std::shared_ptr<Blockung>;
