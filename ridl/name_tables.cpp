#include "ridl/name_tables.h"

#include <numeric>
#include <stdexcept>

namespace ridl {
namespace {

using Names = std::vector<std::string>;

// A structure's own members first, then the names reached from each of them.
void appendReached(const Type& type, Names& names) {
  if (type.kind == Kind::Structure) {
    for (const Field& member : type.fields) names.push_back(member.name);
  }
  for (const Field& field : type.fields) appendReached(field.type, names);
}

Names namesOf(const Method& method) {
  Names names{method.name};
  for (const Field& parameter : method.parameters) {
    names.push_back(parameter.name);
    appendReached(parameter.type, names);
  }
  return names;
}

// Longest first, so that a shorter name finds the one that it ends.
std::string poolOf(const std::vector<Names>& lists) {
  Names names;
  for (const Names& list : lists) names.insert(names.end(), list.begin(), list.end());
  std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  std::string pool;
  for (const std::string& name : names) {
    if (pool.find(name + '\0') == std::string::npos) pool += name + '\0';
  }
  return pool;
}

}  // namespace

NameTables buildNameTables(const std::vector<Method>& methods) {
  std::vector<Names> lists;
  for (const Method& method : methods) lists.push_back(namesOf(method));

  // The longest list first, and among equals the highest method number.
  std::vector<size_t> order(methods.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return std::pair(lists[a].size(), a) > std::pair(lists[b].size(), b); });

  NameTables tables{std::vector<unsigned>(methods.size()), {}, poolOf(lists)};
  for (const size_t number : order) {
    tables.methodNameStart[number] = tables.nameIndex.size();
    for (const std::string& name : lists[number]) tables.nameIndex.push_back(tables.namePool.find(name + '\0'));
  }
  if (std::max(tables.nameIndex.size(), tables.namePool.size()) > 0xFFFF) {
    throw std::runtime_error("the names no longer fit the descriptor's 16-bit tables");
  }
  return tables;
}

}  // namespace ridl
