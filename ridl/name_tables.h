// The descriptor's names, packed for a small image.
#pragma once

#include "ridl/model.h"

namespace ridl {

struct NameTables {
  std::vector<unsigned> methodNameStart;  // By method: where its list begins in `nameIndex`.
  std::vector<unsigned> nameIndex;        // By name: its offset in `namePool`.
  std::string namePool;                   // NUL-terminated names; a name that ends another is not stored again.
};

NameTables buildNameTables(const std::vector<Method>& methods);

}  // namespace ridl
