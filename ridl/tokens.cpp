#include "ridl/tokens.h"

#include <algorithm>
#include <stdexcept>

namespace ridl {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool inWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

Tokens::Tokens(std::string file, const std::string& text) : file_(std::move(file)) {
  int line = 1;
  for (size_t at = 0, end = 0; at < text.size(); at = end) {
    end = at + 1;
    if (text.compare(at, 2, "//") == 0) {
      end = text.find('\n', at);
    } else if (std::isspace(static_cast<unsigned char>(text[at]))) {
      line += text[at] == '\n';
    } else {
      while (inWord(text[at]) && inWord(text[end])) ++end;
      tokens_.push_back({text.substr(at, end - at), line});
    }
  }
}

bool Tokens::atNumber() const {
  if (atEnd()) return false;
  const std::string& text = tokens_[next_].text;
  return text.size() < 6 && std::all_of(text.begin(), text.end(), isDigit);
}

bool Tokens::accept(const std::string& text) {
  if (atEnd() || tokens_[next_].text != text) return false;
  ++next_;
  return true;
}

void Tokens::expect(const std::string& text) {
  if (!accept(text)) failExpecting("'" + text + "'");
}

std::string Tokens::name() {
  if (atEnd() || !inWord(tokens_[next_].text[0]) || isDigit(tokens_[next_].text[0])) failExpecting("a name");
  return tokens_[next_++].text;
}

unsigned Tokens::number() {
  if (!atNumber()) failExpecting("a number");
  return std::stoul(tokens_[next_++].text);
}

void Tokens::fail(const std::string& what) const {
  throw std::runtime_error(file_ + ":" + std::to_string(next_ ? tokens_[next_ - 1].line : 1) + ": " + what);
}

void Tokens::failExpecting(const std::string& what) {
  const std::string found = atEnd() ? "the end of the file" : "'" + tokens_[next_++].text + "'";
  fail("expected " + what + ", found " + found);
}

}  // namespace ridl
