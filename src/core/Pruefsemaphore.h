#pragma once

#include <QSemaphore>

// The one slot that the check runs take around the check of one student, so
// that the runs of several check-run windows take turns, one student at a
// time. It lives for the whole program; the application object names it
// (KUVRA::PruefungsSemaphore), and the check runs reach it here.
QSemaphore& Pruefsemaphore();

// Gives a taken slot back however the check of one student ends.
class Pruefslot
{
public:
    explicit Pruefslot(QSemaphore& semaphore)
        : zSemaphore(semaphore)
    {
    }
    ~Pruefslot() { zSemaphore.release(); }
    Pruefslot(const Pruefslot&) = delete;
    Pruefslot& operator=(const Pruefslot&) = delete;

private:
    QSemaphore& zSemaphore;
};
