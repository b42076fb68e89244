/*
 * Defines the lcSparkel logging category used for the application's log output.
 */
#include "SparkelLog.h"

Q_LOGGING_CATEGORY(lcSparkel, "norvane.sparkel")
