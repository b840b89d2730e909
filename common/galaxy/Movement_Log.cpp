/*
 * Defines the global movement log pointer, which starts empty.
 */
#include "Movement_Log.h"

std::unique_ptr<TMovement_Log> Main_Movement_Log;
