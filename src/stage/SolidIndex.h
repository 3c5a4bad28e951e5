// Placeholder: the index that answers point queries on the solid map objects.
#pragma once

namespace vm {

class IndiceSolidos {};

}  // namespace vm
