#pragma once

#include <QtGlobal>

#include <random>

// The program's one random-number generator, created at start-up and shared by
// every use (identifiers, sample data). Tests seed it to get repeatable draws.
class Zufall
{
public:
    // A whole number drawn uniformly between the bounds, both included.
    qint64 InRange(qint64 von, qint64 bis);
    void Seed(quint64 saat);

private:
    std::mt19937_64 zGenerator {std::random_device {}()};
};

// The shared generator of the application.
Zufall& MyRandom();
