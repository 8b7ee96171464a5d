#include "tests/support/player.h"

#include "host/runtime/inspect.h"

namespace orv::test {
namespace {

using client::Argument;

// The output parameters through which objects are handed out.
struct ObjectKind {
  std::string_view parameter, releaser;
};
constexpr ObjectKind kObjectKinds[] = {
    {"mserHandle", "orvMserReleaseZ"}, {"kdtree_address", "orvKDTreeDestroy36s8f32Z"}, {"handle", "orvHOGDeInitZ"}};

// The memory behind the arguments of one call.
class Storage {
 public:
  explicit Storage(uint32_t latestHandle) : latestHandle_(latestHandle) {}

  Argument argumentFor(const TypeDescriptor& type, const Value& value) {
    if (type.code == TypeCode::ComplexSequence) {
      Argument list{.kind = Argument::Kind::Records};
      const StructDescriptor& structure = *type.first.complexSequence->element->first.structure;
      for (const std::vector<Value>& members : value.records) {
        std::vector<Argument>& record = list.records.emplace_back();
        for (size_t i = 0; i < members.size(); ++i) record.push_back(argumentFor(*structure.members[i], members[i]));
      }
      return list;
    }
    if (type.code == TypeCode::Sequence) {
      const size_t size = type.first.element->nativeSize;
      void* address = value.null ? nullptr : filled(size, value.number, value.bytes);
      return {Argument::Kind::Sequence, 0, address, size, value.number, true};
    }
    void* address = filled(type.nativeSize, 1, value.bytes);
    const uint64_t scalar = value.handle ? latestHandle_ : value.number;
    if (type.code != TypeCode::Structure) std::memcpy(address, &scalar, type.nativeSize);
    return {Argument::Kind::Value, 0, address, type.nativeSize, 1, true};
  }

 private:
  // Without contents, each element is a number below 256.
  void* filled(size_t size, size_t count, const std::vector<uint8_t>& contents) {
    const size_t bytes = size * count;
    if (bytes == 0) return blocks_.emplace_back(8).data() + 8;  // An address behind which there is nothing.
    uint8_t* block = blocks_.emplace_back(bytes).data();
    if (contents.empty()) {
      for (size_t i = 0; i < count; ++i) block[i * size] = (i + 1) * 2654435761u >> 13;
      return block;
    }
    std::memcpy(block, contents.data(), std::min(bytes, contents.size()));
    for (size_t done = contents.size(); done < bytes; done *= 2) {
      std::memcpy(block + done, block, std::min(done, bytes - done));
    }
    return block;
  }

  uint32_t latestHandle_;
  std::vector<std::vector<uint8_t>> blocks_;
};

uint32_t wordAt(const Argument& argument) {
  uint32_t word;
  std::memcpy(&word, argument.address, sizeof word);
  return word;
}

}  // namespace

const client::Session& session() {
  static const client::Session instance;
  return instance;
}

int liveObjects() {
  host::LogCapture log;
  session().call("orvCheckMemoryLeaksZ");
  return log.messages.size() - 1;
}

Profiling::Profiling(int loops) { session().call("probeZnTime", 1, loops, nullptr); }

Profiling::~Profiling() { session().call("probeZnTime", 1, 0, nullptr); }

Player::~Player() {
  for (const auto& [handle, releaser] : objects_) play({&session().module().method(releaser), {handle}});
}

Outcome Player::play(const Call& call, const std::function<void(client::Request&)>& tamper) {
  const std::vector<client::Parameter>& parameters = call.method->parameters;
  Storage storage(objects_.empty() ? 0 : objects_.back().handle);
  std::vector<Argument> arguments;
  size_t next = 0;
  for (const client::Parameter& parameter : parameters) {
    static const Value kResult = 0;
    arguments.push_back(
        storage.argumentFor(parameter.type, takesValue(parameter.type) ? call.values[next++] : kResult));
  }

  client::Request request(*call.method, arguments);
  if (tamper) tamper(request);
  Outcome outcome{session().send(request), {}};

  for (size_t i = 0; i < parameters.size() && outcome.status == StatusOk; ++i) {
    if (takesValue(parameters[i].type)) continue;
    if (parameters[i].name == "funcResult") outcome.funcResult = wordAt(arguments[i]);
    for (const auto& [parameter, releaser] : kObjectKinds) {
      if (parameters[i].name == parameter) objects_.push_back({wordAt(arguments[i]), releaser});
    }
  }
  return outcome;
}

}  // namespace orv::test
