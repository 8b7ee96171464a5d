#include "tests/support/script.h"

#include "tests/support/player.h"

namespace orv::test {
namespace {

struct Writer {
  std::vector<uint8_t> bytes;

  void raw(void* field, size_t size) {
    bytes.insert(bytes.end(), static_cast<uint8_t*>(field), static_cast<uint8_t*>(field) + size);
  }
};

// Reads zeros beyond the end.
struct Reader {
  std::span<const uint8_t> bytes;

  void raw(void* field, size_t size) {
    const size_t taken = std::min(size, bytes.size());
    if (size > 0) std::memset(field, 0, size);
    if (taken > 0) std::memcpy(field, bytes.data(), taken);
    bytes = bytes.subspan(taken);
  }
};

// The format is told once, for both directions: each function writes its subject or reads it, as `Stream` does.
template <class Stream>
struct Format : Stream {
  template <class Word, class T>
  void word(T& field, uint32_t most) {
    Word value = static_cast<Word>(field);
    this->raw(&value, sizeof value);
    field = static_cast<T>(std::min<uint32_t>(value, most));
  }

  void resize(auto& items, size_t least, size_t most) {
    size_t size = items.size();
    word<uint16_t>(size, most);
    items.resize(std::max(size, least));
  }

  void value(Value& v, const TypeDescriptor& type) {
    word<uint8_t>(v.fit, uint32_t(Fit::Any));
    if (type.code == TypeCode::ComplexSequence) {
      const StructDescriptor& structure = *type.first.complexSequence->element->first.structure;
      resize(v.records, 0, Script::kMaxRecords);
      for (std::vector<Value>& members : v.records) {
        members.resize(structure.memberCount);
        for (size_t i = 0; i < members.size(); ++i) value(members[i], *structure.members[i]);
      }
      return;
    }
    const bool sequence = type.code == TypeCode::Sequence;
    word<uint32_t>(v.number, sequence ? Script::kMaxLength : UINT32_MAX);
    word<uint8_t>(sequence ? v.null : v.handle, 1);
    if (!sequence && type.code != TypeCode::Structure) return;
    resize(v.bytes, sequence ? 0 : type.nativeSize, sequence ? Script::kMaxContents : type.nativeSize);
    this->raw(v.bytes.data(), v.bytes.size());
  }

  void call(Call& c) {
    constexpr uint32_t kFirstAfterClose = 2;
    const std::vector<client::Method>& methods = session().module().methods();
    uint32_t number = c.method ? c.method->number : 0;
    word<uint16_t>(number, methods.size() - 1);
    c.method = &methods[std::max(number, kFirstAfterClose)];
    size_t next = 0;
    for (const client::Parameter& parameter : c.method->parameters) {
      if (!takesValue(parameter.type)) continue;
      if (next == c.values.size()) c.values.emplace_back();
      value(c.values[next++], parameter.type);
    }
  }

  void script(Script& s) {
    this->raw(&s.fault, sizeof s.fault);
    word<uint8_t>(s.profiled, 1);
    word<uint8_t>(s.tightened, 1);
    resize(s.calls, 1, Script::kMaxCalls);
    for (Call& c : s.calls) call(c);
  }
};

}  // namespace

std::vector<uint8_t> encode(Script script) {
  Format<Writer> format;
  format.script(script);
  return format.bytes;
}

Script decode(std::span<const uint8_t> bytes) {
  Script script;
  Format<Reader>{{bytes}}.script(script);
  return script;
}

}  // namespace orv::test
