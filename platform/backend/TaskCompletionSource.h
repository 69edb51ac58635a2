#pragma once

// TaskCompletionSource is declared with Task, which it completes.
#include "platform/backend/Task.h"
