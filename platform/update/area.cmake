# platform/update: our software-update framework; archive signatures are checked with OpenSSL.
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
target_link_libraries(TolvanePlatform PRIVATE OpenSSL::Crypto)
