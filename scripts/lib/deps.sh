# Installs the Debian packages the project needs, only those that are missing.
# Sourced by scripts/test and scripts/run.

ZORPA_PACKAGES=(
  build-essential cmake pkg-config
  liballegro4-dev allegro4-doc
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xdotool x11-utils x11-apps imagemagick python3 python3-pil
)

install_missing_packages() {
  local missing=() p
  for p in "${ZORPA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
