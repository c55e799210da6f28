# cmake -DIN=file.class -DOUT=file.cpp -P EmbedClass.cmake: a source file whose function
# QuorvaSDK::jni::NativeListenerClassBytes answers the bytes of IN.
file(READ ${IN} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUT} "// Made by the build from NativeListener.class; do not edit.\n"
  "#include \"sdk/jni/NativeListenerClass.h\"\n\n"
  "namespace QuorvaSDK::jni {\nnamespace {\nconstexpr unsigned char bytes[] = {${bytes}};\n}\n\n"
  "std::span<const unsigned char> NativeListenerClassBytes() { return bytes; }\n\n"
  "}  // namespace QuorvaSDK::jni\n")
