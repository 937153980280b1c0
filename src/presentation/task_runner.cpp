/*
 * Keeps started tasks in a vector and walks it from the back, dropping those that finish. Task
 * code may call back into the runner and change the vector, so Update holds the task itself and
 * finds its place again after the call.
 */
#include "presentation/task_runner.h"

#include <algorithm>

void TaskRunner::Run(std::shared_ptr<ITask> task) {
  if (task == nullptr) return;
  ITask& started = *task;
  _runningTasks.push_back(std::move(task));
  started.Run();
}

void TaskRunner::Update(float dt) {
  size_t i = _runningTasks.size();
  while (i > 0) {
    --i;
    // Held while it updates: a call it makes may kill it or clear the list.
    const std::shared_ptr<ITask> task = _runningTasks[i];
    const bool finished = task->Update(dt);
    size_t at = i;
    // The index is stale when the update removed earlier entries: if C in A, B, C kills A, C is
    // now at 1, and the walk goes on with B at 0.
    if (at >= _runningTasks.size() || _runningTasks[at] != task) {
      auto it = std::find(_runningTasks.begin(), _runningTasks.end(), task);
      if (it == _runningTasks.end()) {
        // Killed (and cleaned up) from its own update.
        i = std::min(i, _runningTasks.size());
        continue;
      }
      at = static_cast<size_t>(it - _runningTasks.begin());
    }
    if (finished) {
      // Erased before Cleanup, so a Cleanup that calls back into the runner finds this entry
      // already gone.
      _runningTasks.erase(_runningTasks.begin() + static_cast<std::ptrdiff_t>(at));
      task->Cleanup();
    }
    i = std::min(at, _runningTasks.size());
  }
}

void TaskRunner::Kill(const ITask* task) {
  if (task == nullptr) return;
  for (size_t i = 0; i < _runningTasks.size();) {
    if (_runningTasks[i].get() == task) {
      // Keeps the task alive through Cleanup, as the erased entry may have been its last owner.
      const std::shared_ptr<ITask> killed = _runningTasks[i];
      _runningTasks.erase(_runningTasks.begin() + static_cast<std::ptrdiff_t>(i));
      killed->Cleanup();
    } else {
      ++i;
    }
  }
}

bool TaskRunner::IsRunning(const ITask* task) const {
  return std::any_of(_runningTasks.begin(), _runningTasks.end(),
                     [task](const std::shared_ptr<ITask>& t) { return t.get() == task; });
}
