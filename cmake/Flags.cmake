# Compiler settings shared by every target of the project.
add_library(talvoro_flags INTERFACE)
target_include_directories(talvoro_flags INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(talvoro_flags INTERFACE
  -Wall -Wextra -Wpedantic
  $<$<BOOL:${TALVORO_WERROR}>:-Werror>
  # errno is never read, and without it the math calls can be inlined.
  -fno-math-errno)

if(TALVORO_SANITIZE)
  set(TALVORO_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(talvoro_flags INTERFACE ${TALVORO_SANITIZERS})
  target_link_options(talvoro_flags INTERFACE ${TALVORO_SANITIZERS})
endif()
