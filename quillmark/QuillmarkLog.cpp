/*
 * Defines the lcQuillmark Qt logging category declared in QuillmarkLog.h.
 */
#include "QuillmarkLog.h"

Q_LOGGING_CATEGORY(lcQuillmark, "norvane.quillmark")
