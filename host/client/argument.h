// One argument of a call. It refers to the caller's value, and must not outlive it.
#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <tuple>
#include <vector>

namespace orv::client {

template <class T>
concept Container = requires(T& container) {
  std::data(container);
  std::size(container);
};

// An element of a complex sequence: a structure whose `members()` returns std::tie of its members, in order.
template <class T>
concept Record = requires(T& record) {
  record.members();
};

// | For                          | Pass                                                                  |
// | an input scalar or structure | the value. Floats are `float`: the descriptor cannot tell them apart. |
// | an output or in-out value    | its address, or nullptr to drop it                                    |
// | a sequence                   | a vector, array or span, or nullptr for a null address                |
// | a complex sequence           | a vector of `Record`s                                                 |
struct Argument {
  enum class Kind { Absent, Integer, Value, Sequence, Records };

  Kind kind = Kind::Absent;
  int64_t integer = 0;
  void* address = nullptr;
  size_t size = 0;  // Of the value, or of one element.
  size_t count = 0;
  bool writable = false;
  std::vector<std::vector<Argument>> records;

  template <class T>
  static Argument of(T&& value) {
    using Plain = std::remove_cvref_t<T>;
    static_assert(!std::same_as<Plain, double>, "The interface has no doubles: pass a float");
    if constexpr (std::is_null_pointer_v<Plain>) {
      return {};
    } else if constexpr (std::integral<Plain> || std::is_enum_v<Plain>) {
      return {.kind = Kind::Integer, .integer = static_cast<int64_t>(value)};
    } else if constexpr (std::is_pointer_v<Plain>) {
      return value ? at(Kind::Value, value, 1) : Argument{};
    } else if constexpr (!Container<Plain>) {
      return at(Kind::Value, static_cast<const Plain*>(&value), 1);
    } else if constexpr (Record<std::remove_cvref_t<decltype(*std::data(value))>>) {
      Argument list{.kind = Kind::Records};
      for (auto& record : value) list.records.push_back(membersOf(record));
      return list;
    } else {
      // An empty sequence is not an absent one, so it needs an address.
      static uint64_t nowhere;
      return at(Kind::Sequence, std::size(value) ? std::data(value) : decltype(std::data(value))(&nowhere),
                std::size(value));
    }
  }

 private:
  template <class T>
  static Argument at(Kind kind, T* address, size_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    return {kind, 0, const_cast<std::remove_const_t<T>*>(address), sizeof(T), count, !std::is_const_v<T>};
  }

  template <class R>
  static std::vector<Argument> membersOf(R& record) {
    const auto member = []<class M>(M& m) {
      std::conditional_t<std::is_const_v<R>, const M, M>& asGiven = m;
      if constexpr (Container<M>) {
        return of(asGiven);
      } else {
        return of(&asGiven);
      }
    };
    return std::apply([&](auto&... all) { return std::vector{member(all)...}; },
                      const_cast<std::remove_const_t<R>&>(record).members());
  }
};

}  // namespace orv::client
