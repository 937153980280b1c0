#pragma once
// Updates every running task once per frame, newest first, and drops a task once it reports
// that it has finished. The runner shares ownership of its tasks, so a task never disappears
// under it; a task's own calls may run, kill or finish tasks of the same runner while it updates.
#include <memory>
#include <vector>

#include "presentation/task.h"

class TaskRunner {
 public:
  TaskRunner() = default;
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  // Appends the task (a task already running is added again) and starts it.
  void Run(std::shared_ptr<ITask> task);
  void Update(float dt);
  // Cleans up and drops every entry of the task; nothing when it is not running.
  void Kill(const ITask* task);
  bool IsRunning(const ITask* task) const;
  int count() const { return static_cast<int>(_runningTasks.size()); }

 private:
  // In the order they were started.
  std::vector<std::shared_ptr<ITask>> _runningTasks;
};
