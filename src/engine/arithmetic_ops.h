#pragma once
// The operation a subtraction or addition row names in column 6.

#include <string_view>

namespace emu {

// Any other text works as SUB.
enum class SubtractOp { sub, sbb, cmp };
SubtractOp subtract_op(std::string_view mnemonic);

// Any other text works as ADD.
enum class AddOp { add, adc };
AddOp add_op(std::string_view mnemonic);

}  // namespace emu
