/*
 * Builds the shared semaphore on first call, even if threads race.
 */
#include "core/Pruefsemaphore.h"

QSemaphore& Pruefsemaphore()
{
    // Starts free: the first acquire() passes, a second waits.
    static QSemaphore semaphore(1);
    return semaphore;
}
