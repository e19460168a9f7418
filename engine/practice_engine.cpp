#include "engine/practice_engine.h"

namespace tamoro {

PracticeEngine::PracticeEngine(const EnginePorts& ports) : ports_(ports) { ClearStatsTable(); }

}  // namespace tamoro
