#pragma once

#include <memory>

// One of a student's four Abitur examination subjects.
class AbiturFach
{
public:
    AbiturFach() = default;
};

using AbiturFachPtr = std::shared_ptr<AbiturFach>;
