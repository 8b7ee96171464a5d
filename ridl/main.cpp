// ridl OUTPUT-FOLDER FILE...: compiles the interface texts into C++.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "ridl/emit.h"
#include "ridl/parser.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(path.string() + ": cannot be read");
  return (std::ostringstream() << file.rdbuf()).str();
}

// An unchanged file keeps its date, so that what includes it is not built again.
void writeFile(const fs::path& path, const std::string& text) {
  if (fs::exists(path) && readFile(path) == text) return;
  if (!(std::ofstream(path) << text << std::flush)) throw std::runtime_error(path.string() + ": cannot be written");
}

void compile(const fs::path& output, const std::vector<std::string>& files) {
  ridl::Parser parser;
  for (const std::string& file : files) parser.read({file, readFile(file)});
  const ridl::Interface interface = parser.finish();

  fs::create_directories(output);
  writeFile(output / "records.h", ridl::emitRecords(interface));
  writeFile(output / "methods.h", ridl::emitPrototypes(interface));
  writeFile(output / "dispatch.cpp", ridl::emitDispatchTable(interface));
  writeFile(output / "descriptor.cpp", ridl::emitDescriptor(interface));
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 3) throw std::runtime_error("usage: ridl OUTPUT-FOLDER FILE...");
  compile(argv[1], {argv + 2, argv + argc});
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
