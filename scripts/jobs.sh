# Sourced by the build scripts. build_jobs MB: parallel compiler jobs for this machine, one per
# core but no more than the free memory holds at MB a job, so that a loaded machine does not lose
# a compiler to the out-of-memory killer.
build_jobs() {
  local per_job_mb=$1 cores available by_memory
  cores=$(nproc)
  available=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null || true)
  by_memory=$(( ${available:-0} / per_job_mb ))
  [ "$by_memory" -ge 1 ] || by_memory=1
  echo $(( cores < by_memory ? cores : by_memory ))
}
