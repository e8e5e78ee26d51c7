# Small files for the tests, made when building; samplePath() finds them.
set(LUNKO_SAMPLES_DIR ${CMAKE_BINARY_DIR}/tests/samples)
file(MAKE_DIRECTORY ${LUNKO_SAMPLES_DIR})
find_program(FFMPEG_PROGRAM ffmpeg REQUIRED)
find_program(OPENSSL_PROGRAM openssl REQUIRED)

function(lunko_sample name)
    add_custom_command(OUTPUT ${LUNKO_SAMPLES_DIR}/${name} COMMAND ${ARGN} WORKING_DIRECTORY ${LUNKO_SAMPLES_DIR} VERBATIM)
    set(samples ${samples} ${LUNKO_SAMPLES_DIR}/${name} PARENT_SCOPE)
endfunction()

set(generate ${FFMPEG_PROGRAM} -nostdin -y -loglevel error -f lavfi -i)
set(tone "aevalsrc=0.5*sin(2*PI*440*t)")
set(colors "color=s=50x20:r=10,format=rgb24,geq=r=255*lt(N\\,10):g=255*between(N\\,10\\,19):b=255*gte(N\\,20)")
set(mp4 -c:v libx264 -pix_fmt yuv420p -g 10 -c:a aac -aac_pns 0 -b:a 96k -movflags +faststart)

lunko_sample(tone.mp3 ${generate} ${tone}:c=stereo:s=44100:d=0.5 tone.mp3)
lunko_sample(mono.mp3 ${generate} ${tone}:s=22050:d=0.25 mono.mp3)
lunko_sample(colors.mp4 ${generate} ${colors} -f lavfi -i ${tone}:s=44100 -t 3 ${mp4} colors.mp4)
lunko_sample(tiny.mp4 ${generate} ${colors} -f lavfi -i ${tone}:s=8000 -t 0.4 ${mp4} -b:a 8k tiny.mp4)
lunko_sample(untrusted.pem ${OPENSSL_PROGRAM} req -x509 -newkey ed25519 -nodes -days 36500 -subj /CN=127.0.0.1
    -keyout untrusted.pem -out untrusted.pem)

add_custom_target(lunko_samples DEPENDS ${samples})
add_dependencies(lunko_testing lunko_samples)
set_source_files_properties(support/Samples.cpp PROPERTIES COMPILE_DEFINITIONS LUNKO_SAMPLES_DIR="${LUNKO_SAMPLES_DIR}")
