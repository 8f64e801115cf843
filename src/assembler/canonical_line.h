#pragma once
// The form a program line is taken in, made at Enter, paste and Open (never per key):
// letters outside the comment in upper case (Greek capitals that look like Latin letters
// read as their Latin twins), spaces reduced to what separates words, a label at the start
// split off, and the comment kept as typed. "  mov al, 5 ;x" is "MOV AL,5 ;x".

#include <string>
#include <string_view>

namespace emu {

struct CanonicalLine {
  std::string label;        // NAME of a leading "NAME:", as typed in upper case; empty for none
  bool has_label = false;   // a ':' closed the first word (the name may still be invalid)
  std::string instruction;  // what stands between the label and the comment
  std::string comment;      // the text after ';', as typed
  bool has_comment = false;
  // The whole line: "NAME: INSTRUCTION ;COMMENT", each part only where the line has it.
  std::string text() const;
};

CanonicalLine canonical_line(std::string_view typed);

}  // namespace emu
