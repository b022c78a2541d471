# Compiler settings shared by every target of the project.
# Floating-point results must not depend on contraction into fused multiply-adds,
# and -ffast-math is never allowed anywhere.
add_library(pixoria_compile_options INTERFACE)
target_compile_options(pixoria_compile_options INTERFACE
  -Wall -Wextra
  -ffp-contract=off
  -fno-fast-math
)
target_compile_definitions(pixoria_compile_options INTERFACE
  $<$<CONFIG:Debug>:PIXORIA_DEBUG=1>
)
if(PIXORIA_SANITIZE)
  target_compile_options(pixoria_compile_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(pixoria_compile_options INTERFACE -fsanitize=address,undefined)
endif()
