#pragma once

#include "platform/image.h"

// The reader's card-corner templates: 282 (5 x 5, bright face, with the inner corner pixel),
// 289 (4 x 4, the same on a dimmed face) and 253 (5 x 5, square corner, bright face).
Image CornerTemplate(int id);
