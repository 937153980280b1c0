#pragma once
// A long-running job advanced once per frame by a TaskRunner (timelines, the screen fade).
class ITask {
 public:
  virtual ~ITask() = default;
  // Starts, or starts again.
  virtual void Run() = 0;
  // True once finished; the runner then drops the task.
  virtual bool Update(float dt) = 0;
  // Called once when the runner drops the task (finished or killed).
  virtual void Cleanup() = 0;
};
