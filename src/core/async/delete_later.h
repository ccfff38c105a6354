#pragma once

#include <QObject>

// For a unique_ptr to an object whose own signal resumes the task holding it: the
// object goes once control is back in the event loop, not inside its signal.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};
