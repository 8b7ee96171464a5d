// A cursor over the words and signs of an interface text.
#pragma once

#include <string>
#include <vector>

namespace ridl {

class Tokens {
 public:
  Tokens(std::string file, const std::string& text);

  bool atEnd() const { return next_ == tokens_.size(); }
  bool atNumber() const;

  // Takes the next token if it is `text`.
  bool accept(const std::string& text);
  void expect(const std::string& text);
  std::string name();
  unsigned number();

  // Throws "file:line: what", at the line of the token taken last.
  [[noreturn]] void fail(const std::string& what) const;

 private:
  struct Token {
    std::string text;
    int line;
  };

  [[noreturn]] void failExpecting(const std::string& what);

  std::string file_;
  std::vector<Token> tokens_;
  size_t next_ = 0;
};

}  // namespace ridl
