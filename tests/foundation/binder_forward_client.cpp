// Looks types up in a binder from a file that only declares them.
#include "foundation/binder.h"

namespace binder_test {
class Declared;
struct Holder : Injectable {
  Declared* field = nullptr;
  void DeclareInjections(Injector& in) override { in.Inject(field); }
};

Declared* FindDeclared(const Binder& binder) { return binder.Find<Declared>(); }
Declared* InjectDeclared(const Binder& binder) {
  Holder holder;
  binder.InjectAll(holder);
  return holder.field;
}
}  // namespace binder_test
