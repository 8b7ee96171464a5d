// The records of the exported interface descriptor. They are for the calling side: the module never reads them.
// Sizes and alignments stored in them are the DSP's, also where the records themselves hold wider pointers.
#pragma once

#include <cstdint>

namespace orv {

inline constexpr uint32_t HandleTypeMarker = 0xDEADC0DE;

// The scalars value of a method with an output complex sequence, whose buffer counts differ from call to call.
inline constexpr uint32_t DynamicScalarsMarker = 0x00FFFFFF;

enum class TypeCode : uint8_t {
  Handle = 0,
  Primitive = 2,
  Enum = 3,
  String = 4,
  Structure = 6,
  Array = 8,
  Sequence = 9,
  ComplexStructure = 0x16,
  ComplexSequence = 0x19,
};

enum class ParameterMode : uint8_t { In = 0, Out = 3, InOut = 4 };

struct StructDescriptor;
struct ComplexSequenceDescriptor;

struct TypeDescriptor {
  uint32_t nativeSize;
  union {
    uintptr_t word;                                    // `HandleTypeMarker` for a handle, else 0.
    const TypeDescriptor* element;                     // Array, Sequence.
    const StructDescriptor* structure;                 // Structure, ComplexStructure.
    const ComplexSequenceDescriptor* complexSequence;  // ComplexSequence.
  } first;
  uint32_t second;  // 1 for a primitive, the length of an array, else 0.
  TypeCode code;
  uint8_t nativeAlignment;
  ParameterMode mode;  // Of a parameter; 0 for a member or an element.
  uint8_t flags = 0;
};

using ParameterDescriptor = TypeDescriptor;

struct StructDescriptor {
  uint32_t memberCount;
  const TypeDescriptor* const* members;
  uint32_t inRecordSize;
  uint32_t outRequestSize;
  uint32_t outResultSize;
  uint8_t inRecordAlignment;
  uint8_t outRequestAlignment;
  uint8_t outResultAlignment;
  uint8_t reserved = 0;
};

struct ComplexSequenceDescriptor {
  const TypeDescriptor* element;
  uint32_t maximumCount;
  uint32_t inRecordSize;
  uint32_t outRequestSize;
  uint32_t outResultSize;
};

struct MethodDescriptor {
  uint32_t scalars;
  uint32_t primaryInputSize;  // Without the `ExtendedMethodId`.
  uint32_t primaryOutputSize;
  uint32_t argumentSlots;
  uint32_t parameterCount;
  const ParameterDescriptor* const* parameters;
  uint8_t primaryInputAlignment;
  uint8_t primaryOutputAlignment;
  uint16_t reserved = 0;
};

// A method's names are its own, then each parameter's followed by those reached from the parameter's type: a
// structure's members first, then what is reached from each member.
struct InterfaceDescriptor {
  uint32_t methodCount;
  const MethodDescriptor* const* methods;
  uint32_t interfaceIdCount;
  const void* interfaceIds;
  const uint16_t* methodNameStart;  // By method: where its names begin in `nameIndex`.
  const uint16_t* nameIndex;        // By name: its offset in `namePool`.
  const char* namePool;
};

static_assert(sizeof(void*) != 4 ||
              (sizeof(InterfaceDescriptor) == 28 && sizeof(MethodDescriptor) == 28 && sizeof(TypeDescriptor) == 16 &&
               sizeof(StructDescriptor) == 24 && sizeof(ComplexSequenceDescriptor) == 20));

}  // namespace orv
