// The game's shell grows here; this unit keeps the library non-empty until it does.
namespace vm {
void ShellVacia() {}
}  // namespace vm
