#pragma once

// Everything of the reactive-streams layer in one include.
#include "platform/rx/Combinators.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ErrorLog.h"
#include "platform/rx/Factories.h"
#include "platform/rx/FrameStreams.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
