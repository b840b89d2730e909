#pragma once
// Waiting on a real window server, whose answers come asynchronously.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

// Lets the window system catch up until Done holds, for at most five seconds
// (a window server on a loaded machine can take a while to map a window).
template <class TCondition> bool Process_Events_Until(TCondition Done) {
    QElapsedTimer timer;
    timer.start();
    while (!Done()) {
        if (timer.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}
